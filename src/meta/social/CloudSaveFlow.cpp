/*
 * Switches the cloud-save block between its online and offline elements and brings the provider
 * rows up to date each time. A row paints from the status stored in its connect button, so that
 * status is read again first.
 */
#include "meta/social/CloudSaveFlow.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/social/CloudSaveProviderWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/AuthProviderExtensions.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigLibrary.h"

namespace VORN::Tarnox {

bool CloudSaveFlow::HasAllowedProviders() const {
    return !AppManagers::Auth().SocialIntegration.GetAllowedProviders().empty();
}

void CloudSaveFlow::RefreshWidgets() {
    for (const Ref<CloudSaveProviderWidget>& widget : _widgets) {
        // Must come before RefreshVisuals, which only reads the stored status and would otherwise
        // paint the old one.
        widget->SocialProviderWidget()->RefreshState();
        widget->RefreshVisuals();
    }
}

void CloudSaveFlow::ShowOnline() {
    RefreshWidgets();
    for (const Ref<SceneObject>& element : _offlineElements)
        element->SetActive(false);
    for (const Ref<SceneObject>& element : _onlineElements)
        element->SetActive(true);
    if (_facebookDisclaimer)
        _facebookDisclaimer->SetActive(
            AppManagers::Auth().SocialIntegration.IsProviderAllowed(Auth::AuthProvider::Facebook));
}

// The rows are refreshed here too: without a network RefreshState gives NotAvailable, and each
// such row hides itself.
void CloudSaveFlow::ShowOffline() {
    RefreshWidgets();
    for (const Ref<SceneObject>& element : _offlineElements)
        element->SetActive(true);
    for (const Ref<SceneObject>& element : _onlineElements)
        element->SetActive(false);
}

VORN_REFLECT(CloudSaveFlow, Component) {
    FIELDS(_widgets, _offlineElements, _onlineElements, _facebookDisclaimer);
    METHOD(HandleRefreshWidgets);
}

} // namespace VORN::Tarnox
