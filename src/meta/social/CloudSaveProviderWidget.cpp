/*
 * Paints one provider's row and runs its connect or disconnect. ToggleConnection decides by the
 * button's status, asks first if needed, shows the busy look and starts Toggle, which waits for
 * the button and repaints the row. RefreshVisuals paints from the button's stored status, while
 * ShowLook paints from an account event without consulting it.
 */
#include "meta/social/CloudSaveProviderWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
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
namespace {

const std::string& TextOf(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}
} // namespace

void CloudSaveProviderWidget::OnCreate() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, [this](const Auth::AuthProvider& provider) {
        if (IsOwnProvider(provider))
            ShowLook(true);
    });
    const auto disconnected = [this](const Auth::AuthProvider& provider) {
        if (IsOwnProvider(provider))
            ShowLook(false);
    };
    auth.OnProviderDisconnected.Add(this, disconnected);
    // A failure gets the disconnected look for the moment; when the row's own operation was
    // running, Toggle repaints from the status read at its end.
    auth.OnProviderFailed.Add(this, disconnected);
}

bool CloudSaveProviderWidget::IsOwnProvider(const Auth::AuthProvider& provider) const {
    return _connectSocialProviderWidget &&
           AuthProviderExtensions::ToAuthProvider(_connectSocialProviderWidget->ProviderId()) == provider;
}

// Paints the stored status without reading the account, so a caller that needs a fresh one calls
// RefreshState on the button first. Processing, for example, gives the processing group on the
// default background, the same look as ShowInProgress.
void CloudSaveProviderWidget::RefreshVisuals() {
    const SocialConnectionStatus status = _connectSocialProviderWidget->ConnectionStatus();
    Owner().SetActive(status != SocialConnectionStatus::NotAvailable);
    _disconnectedGroup->SetActive(status == SocialConnectionStatus::NotConnected);
    _processingGroup->SetActive(status == SocialConnectionStatus::Processing);
    _connectedGroup->SetActive(status == SocialConnectionStatus::Connected);
    _connectedBackground->SetActive(status == SocialConnectionStatus::Connected);
    _defaultBackground->SetActive(status != SocialConnectionStatus::Connected);
    if (_nameText)
        _nameText->SetText(AppManagers::Profiles().Current->Identity->Name);
}

// Takes the look from the caller because ConnectionStatus() may still be Processing when the event
// comes, and RefreshVisuals would then keep the busy look. It also brings back a row that was
// hidden as NotAvailable.
void CloudSaveProviderWidget::ShowLook(bool connected) {
    Owner().SetActive(true);
    _disconnectedGroup->SetActive(!connected);
    _processingGroup->SetActive(false);
    _connectedGroup->SetActive(connected);
    _connectedBackground->SetActive(connected);
    _defaultBackground->SetActive(!connected);
    if (_nameText)
        _nameText->SetText(AppManagers::Profiles().Current->Identity->Name);
}

void CloudSaveProviderWidget::ShowInProgress() {
    Owner().SetActive(true);
    _disconnectedGroup->SetActive(false);
    _processingGroup->SetActive(true);
    _connectedGroup->SetActive(false);
    _connectedBackground->SetActive(false);
    _defaultBackground->SetActive(true);
}

void CloudSaveProviderWidget::ToggleConnection() {
    const SocialConnectionStatus status = _connectSocialProviderWidget->ConnectionStatus();
    if (status == SocialConnectionStatus::Processing || status == SocialConnectionStatus::NotAvailable)
        return;
    if (status == SocialConnectionStatus::NotConnected) {
        UpdateProcessingText(LocalizationHelper::GetUIFlowText("connecting"));
        // Painted before Toggle starts, so that the repaint at the end of Toggle is the one that
        // stays.
        ShowInProgress();
        Toggle();
        return;
    }
    // With two links one remains after the unlink, so the dialog is skipped and the negative
    // answer, which means disconnect, is passed on directly. With exactly one link the player is
    // asked.
    if (AppManagers::Auth().GetLinks().size() != 1)
        return OnDisconnectResponse(static_cast<int>(UIDialogWindowResult::Negative));
    // Cancel is the positive answer, so that a press that misses keeps the link.
    ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsChoice(
        TextOf("ui.cloudSave.disconnectHeader"), TextOf("ui.cloudSave.disconnectBody"), TextOf("ui.common.cancel"),
        TextOf("ui.flow.disconnect"), false, UIDialogWindowResult::Positive,
        {this, [this](UIDialogWindowResult result) { OnDisconnectResponse(static_cast<int>(result)); }}));
}

void CloudSaveProviderWidget::OnDisconnectResponse(int response) {
    if (static_cast<UIDialogWindowResult>(response) != UIDialogWindowResult::Negative)
        return;
    UpdateProcessingText(LocalizationHelper::GetUIFlowText("disconnecting"));
    ShowInProgress();
    Toggle();
}

// Whatever the outcome, even a refused unlink, the row ends showing what the account now says.
Task<> CloudSaveProviderWidget::Toggle() {
    // The copy lives in the coroutine, so after the wait the button is reached without reading a
    // member of this row, which may have been destroyed meanwhile.
    const Ref<ConnectSocialProviderWidget> widget = _connectSocialProviderWidget;
    try {
        co_await widget->RunConnectOrDisconnect();
    } catch (...) {
        // The status is read even when the row is gone, since the button may outlive it; the row
        // is painted only while alive.
        widget->RefreshState();
        if (IsAlive())
            RefreshVisuals();
        throw;
    }
    // No RefreshState is needed here, because the button has read its status again by the time its
    // operation returns.
    if (IsAlive())
        RefreshVisuals();
}

void CloudSaveProviderWidget::UpdateProcessingText(const std::string& text) {
    if (_processingText)
        _processingText->SetText(text);
}

VORN_REFLECT(CloudSaveProviderWidget, Component) {
    FIELDS(_connectSocialProviderWidget, _defaultBackground, _connectedBackground, _disconnectedGroup, _processingGroup,
           _connectedGroup, _processingText, _nameText);
    METHOD(ToggleConnection);
}

} // namespace VORN::Tarnox
