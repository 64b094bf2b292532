#pragma once

#include "engine/scene/Component.h"
#include "services/accounts/auth/AuthProvider.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ConnectSocialProviderWidget;

/// One provider's row of the cloud-save block: its connect button, and a look for each status. The look switches on
/// the account's events too, which come while the button is still Processing.
class CloudSaveProviderWidget final : public Component {
public:
    const Ref<ConnectSocialProviderWidget>& SocialProviderWidget() const { return _connectSocialProviderWidget; }

    void RefreshVisuals();
    void ShowInProgress();
    /// Connects, or disconnects; unlinking the account's only link asks first.
    void ToggleConnection();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisconnectResponse(int response);
    void UpdateProcessingText(const std::string& text);
    void ShowLook(bool connected);
    bool IsOwnProvider(const Auth::AuthProvider& provider) const;
    Task<> Toggle();

    Ref<ConnectSocialProviderWidget> _connectSocialProviderWidget;
    Ref<SceneObject> _defaultBackground;
    Ref<SceneObject> _connectedBackground;
    Ref<SceneObject> _disconnectedGroup;
    Ref<SceneObject> _processingGroup;
    Ref<SceneObject> _connectedGroup;
    Ref<TextLabel> _processingText; ///< May be empty.
    Ref<TextLabel> _nameText;       ///< The name of the account, in the connected look; may be empty.
};

} // namespace VORN::Tarnox
