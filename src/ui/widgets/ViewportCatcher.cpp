#include "ui/widgets/ViewportCatcher.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/pooling/PoolManager.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

void ViewportCatcher::SetRenderElements(Ref<Camera> camera, Delegate<bool> onInViewport) {
    _renderCamera = camera;
    _onInViewport = std::move(onInViewport);
}

bool ViewportCatcher::IsInsideViewport() const {
    if (!_renderCamera || !_areaToCatchRect)
        return _insideViewport;
    return UIExtensions::IsInsideViewport(*_areaToCatchRect, *_renderCamera, _viewPortRect);
}

void ViewportCatcher::Update() {
    if (!_renderCamera || IsInsideViewport() == _insideViewport)
        return;
    _insideViewport = !_insideViewport;
    _onInViewport(_insideViewport);
}
VORN_REFLECT(ViewportCatcher, Component) {
    FIELDS(_areaToCatchRect, _viewPortRect);
}

} // namespace VORN::Tarnox
