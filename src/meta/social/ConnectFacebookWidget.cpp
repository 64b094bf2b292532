/*
 * Keeps the prompt in step with the button it follows, from OnCreate to OnDestroy. Provider events
 * pass through HandleProviderEvent, which may have the button read its status again, while the end
 * of the button's own operation goes straight to ApplyStatus.
 */
#include "meta/social/ConnectFacebookWidget.h"

#include "core/Reflect.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {

void ConnectFacebookWidget::OnCreate() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, &ConnectFacebookWidget::HandleProviderEvent);
    auth.OnProviderDisconnected.Add(this, &ConnectFacebookWidget::HandleProviderEvent);
    auth.OnProviderFailed.Add(this, &ConnectFacebookWidget::HandleProviderEvent);
    // The button raises this after reading its status again, so ApplyStatus can use it as it
    // stands.
    if (_socialProviderWidget)
        _socialProviderWidget->OnOperationEnded.Add(this, &ConnectFacebookWidget::ApplyStatus);
}

void ConnectFacebookWidget::OnDestroy() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.RemoveAll(this);
    auth.OnProviderDisconnected.RemoveAll(this);
    auth.OnProviderFailed.RemoveAll(this);
    if (_socialProviderWidget)
        _socialProviderWidget->OnOperationEnded.RemoveAll(this);
}

// A link made or lost elsewhere leaves the followed button's status behind, so it is read again; while the button's
// own operation runs, its end reads it instead.
void ConnectFacebookWidget::HandleProviderEvent(const Auth::AuthProvider& provider) {
    if (provider != Auth::AuthProvider::Facebook || !_socialProviderWidget)
        return;
    // A refresh during the operation would replace Processing, and RunConnectOrDisconnect would
    // then accept a second press while the first is still running.
    if (_socialProviderWidget->ConnectionStatus() != SocialConnectionStatus::Processing)
        _socialProviderWidget->RefreshState();
    ApplyStatus();
}

void ConnectFacebookWidget::ApplyStatus() {
    if (!_socialProviderWidget)
        return;
    const SocialConnectionStatus status = _socialProviderWidget->ConnectionStatus();
    // Both Connected and NotAvailable hide the object. The listeners stay until OnDestroy, so a
    // later disconnect can show it again. With the flag off, only the two groups below change.
    if (_hideWhenConnected)
        Owner().SetActive(status == SocialConnectionStatus::NotConnected ||
                          status == SocialConnectionStatus::Processing);
    if (_thinkingGroup)
        _thinkingGroup->SetActive(status == SocialConnectionStatus::Processing);
    if (_connectToFacebookPrompt)
        _connectToFacebookPrompt->SetActive(status == SocialConnectionStatus::NotConnected);
}

VORN_REFLECT(ConnectFacebookWidget, Component) {
    FIELDS(_socialProviderWidget, _connectToFacebookPrompt, _thinkingGroup, _hideWhenConnected);
}

} // namespace VORN::Tarnox
