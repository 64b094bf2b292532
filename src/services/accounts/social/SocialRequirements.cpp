// The conditions on the player's sign-in providers.

#include "records/AppManagers.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {
namespace {

using Auth::AuthProvider;

// Asks about Facebook alone; connections to other providers do not matter here.
bool IsConnectedToFacebook() {
    return AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook);
}

// Evaluated anew at each validation with nothing kept, so the answer can change while the game
// runs.
struct RequirementHasSocialProviders final : AbstractRequirementInstance {
    bool Validate() override { return !AppManagers::Auth().SocialIntegration.GetAllowedProviders().empty(); }
};
VORN_REQUIREMENT(HasSocialProviders, RequirementHasSocialProviders);

// About permission only: it can hold whether or not the player is connected to Facebook.
struct RequirementFacebookAllowed final : AbstractRequirementInstance {
    bool Validate() override { return AppManagers::Auth().SocialIntegration.IsProviderAllowed(AuthProvider::Facebook); }
};
VORN_REQUIREMENT(FacebookAllowed, RequirementFacebookAllowed);

struct RequirementNotFacebookConnected final : AbstractRequirementInstance {
    bool Validate() override { return !IsConnectedToFacebook(); }
};
VORN_REQUIREMENT(NoFacebookConnection, RequirementNotFacebookConnected);

// Stricter than the Facebook condition: a player connected to Apple alone passes that one and
// fails this one.
struct RequirementNoSocialConnection final : AbstractRequirementInstance {
    bool Validate() override { return !AppManagers::Auth().IsConnectedToAnyProvider(); }
};
VORN_REQUIREMENT(NoSocialConnection, RequirementNoSocialConnection);

} // namespace
} // namespace VORN::Tarnox
