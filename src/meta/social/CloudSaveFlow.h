#pragma once

#include "engine/scene/Component.h"
#include "meta/social/CloudSaveProviderWidget.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ConnectSocialProviderWidget;

/// The settings screen's block for saving the profile in the cloud: a row for each provider that the player may use.
class CloudSaveFlow final : public Component {
public:
    bool HasAllowedProviders() const;
    void RefreshWidgets();
    void HandleRefreshWidgets() { RefreshWidgets(); }
    void ShowOnline();
    void ShowOffline();

private:
    VORN_REFLECTED;

    std::vector<Ref<CloudSaveProviderWidget>> _widgets;
    std::vector<Ref<SceneObject>> _offlineElements;
    std::vector<Ref<SceneObject>> _onlineElements;
    Ref<SceneObject> _facebookDisclaimer; ///< May be empty.
};

} // namespace VORN::Tarnox
