#pragma once

#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

/// A flat UI element that shows a model loaded under a model root, drawn by a camera of the hosting screen.
class IContentRenderImage {
public:
    /// The render image draws with `renderCamera`; shown models go under `modelRoot`.
    virtual void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) = 0;

protected:
    ~IContentRenderImage() = default;
};

} // namespace VORN::Tarnox
