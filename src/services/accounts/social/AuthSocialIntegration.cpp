#include "services/accounts/social/AuthSocialIntegration.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"

#include <algorithm>

namespace VORN::Tarnox {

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

Task<> AuthSocialIntegration::InitializeProviders() const {
    const bool consentGiven = AppManagers::Profiles().Current->DataConsent->IsConsentGiven();
    std::vector<AnyTask> tasks;
    for (const auto& provider : _providers)
        tasks.push_back(provider->InitializeProviderAsync(consentGiven));
    return WhenAll(std::move(tasks));
}

} // namespace VORN::Tarnox
