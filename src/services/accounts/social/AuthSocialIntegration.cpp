/*
 * Holds the sign-in providers and finds them by id with a walk through the list; callers share
 * ownership of what they get. The constructor hands _logger to the providers, which works because
 * the header declares it above _providers.
 */
#include "services/accounts/social/AuthSocialIntegration.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "services/accounts/social/FacebookSocialProvider.h"
#include "services/accounts/social/PlayGamesSocialProvider.h"

#include <algorithm>

namespace VORN::Tarnox {

// Game Center, Sign in with Apple and Amazon have no service on this platform, so none of them is offered.
AuthSocialIntegration::AuthSocialIntegration()
    : _providers{New<FacebookSocialProvider>(_logger), New<PlayGamesSocialProvider>(_logger)} {}

// The provider must not be null, as its id is read at once. A match is replaced where it stands,
// so the order that GetAllowedProviders passes on stays the same; a new id goes to the end.
void AuthSocialIntegration::Register(Shared<SocialProvider> provider) {
    const auto same = std::ranges::find(_providers, provider->AuthProvider(), &SocialProvider::AuthProvider);
    if (same != _providers.end())
        *same = std::move(provider);
    else
        _providers.push_back(std::move(provider));
}

Shared<SocialProvider> AuthSocialIntegration::GetSocialProvider(const Auth::AuthProvider& authProvider) const {
    const auto provider = std::ranges::find(_providers, authProvider, &SocialProvider::AuthProvider);
    return provider != _providers.end() ? *provider : nullptr;
}

bool AuthSocialIntegration::IsProviderAllowed(const Auth::AuthProvider& authProvider) const {
    const Shared<SocialProvider> provider = GetSocialProvider(authProvider);
    return provider && provider->IsAllowed();
}

std::vector<Shared<SocialProvider>> AuthSocialIntegration::GetAllowedProviders() const {
    std::vector<Shared<SocialProvider>> allowed;
    std::ranges::copy_if(_providers, std::back_inserter(allowed), &SocialProvider::IsAllowed);
    return allowed;
}

// Not a coroutine: the consent is read once, before this returns, so every provider gets the same
// value. A profile must be active by then, as Current is dereferenced here.
Task<> AuthSocialIntegration::InitializeProviders() const {
    const bool consentGiven = AppManagers::Profiles().Current->DataConsent->IsConsentGiven();
    std::vector<AnyTask> tasks;
    for (const auto& provider : _providers)
        tasks.push_back(provider->InitializeProviderAsync(consentGiven));
    return WhenAll(std::move(tasks));
}

} // namespace VORN::Tarnox
