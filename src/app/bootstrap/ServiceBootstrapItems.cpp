// The last steps of the first scene: the services that need the player's answers, and the check of this version.

#include "app/AppCore.h"
#include "app/AppManagers.h"
#include "app/bootstrap/BootstrapItemAsync.h"
#include "app/screens/UpdateAppViewInfo.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

class UserAttributionBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        co_await WaitUntil([] { return AppManagers::Profiles().Current != nullptr; });
        AppCore::Instance().UserAttribution->Initialize();
    }
};

/// Fetches what the backend holds for this player.
class SocialBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        // TODO(accounts): the providers, the notification permission and the token refresh first; then, beside this
        // request, mail, identity, friends, the tournament and promo codes; last, the challenges' progress.
        if (AppManagers::Profiles().Current->DataConsent->HasJobStatus(DataProtectionJobStatus::AskForDeletion))
            co_await AppManagers::DataProtection().GetStatus();
    }
};

/// Ends start-up for good, at the update view, when this version has been withdrawn.
class CheckAppUpdateBootstrapItemAsync : public BootstrapItemAsync {
    VORN_REFLECTED;

    Task<> RefreshImplementation() override {
        using enum Vantor::ManifestLifecycle;
        const auto lifecycle = VantorHelperAsync::Instance().Manifest->Lifecycle;
        if (lifecycle != canceled && lifecycle != retired)
            co_return;
        UIManager::Navigation().NavigateDirectlyTo(_updateAppView, New<UpdateAppViewInfo>());
        co_await WaitUntil([] { return false; });
    }

    Ref<ViewConfig> _updateAppView;
};

VORN_REFLECT(UserAttributionBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(SocialBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(CheckAppUpdateBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_updateAppView);
}

} // namespace VORN::Tarnox
