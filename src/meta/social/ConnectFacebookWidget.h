#pragma once

#include "engine/scene/Component.h"

namespace VORN::Auth {
struct AuthProvider;
} // namespace VORN::Auth

namespace VORN::Tarnox {

class ConnectSocialProviderWidget;

/// Shows a Facebook connect prompt by the status of the connect button it follows: on Facebook's connect, disconnect
/// and failure, and whenever that button's operation ends, so that a status read while it was still busy is read again.
class ConnectFacebookWidget final : public Component {
public:
    /// By the followed button's status as it is now.
    void ApplyStatus();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void HandleProviderEvent(const Auth::AuthProvider& provider);

    Ref<ConnectSocialProviderWidget> _socialProviderWidget;
    Ref<SceneObject> _connectToFacebookPrompt; ///< May be unset. Shown while not connected.
    Ref<SceneObject> _thinkingGroup;           ///< May be unset. Shown while an operation runs.
    bool _hideWhenConnected = true;            ///< Whether this object shows only while not connected or busy.
};

} // namespace VORN::Tarnox
