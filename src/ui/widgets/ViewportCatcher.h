#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

/// Tells when a rectangle leaves or enters a viewport. It counts as inside at first.
class ViewportCatcher : public Component {
public:
    /// Watching starts with this.
    void SetRenderElements(Ref<Camera> camera, Delegate<bool> onInViewport);
    /// What it last saw until it watches.
    bool IsInsideViewport() const;

private:
    VORN_REFLECTED;

    void Update() override;

    Ref<RectTransform> _areaToCatchRect;
    Ref<RectTransform> _viewPortRect; ///< Unset: the whole screen.
    Ref<Camera> _renderCamera;
    Delegate<bool> _onInViewport;
    bool _insideViewport = true;
};

} // namespace VORN::Tarnox
