#pragma once

#include "meta/crew/preview/HoverboardRenderImage.h"

namespace VORN::Tarnox {

/// A widget that shows one item of type `T` in 3D: its render image draws the model under `_modelRoot`, which sits in
/// `_graphicsParent`, the part of the widget that the preview camera sees.
template <class T>
class MeshPreview : public Component {
public:
    /// Puts the model root into the widget's graphics and points the render image at the camera.
    void SetRenderCamera(Ref<Camera> renderCamera) {
        Transform& root = *_modelRoot;
        const Quat rotation = root.Rotation();
        root.SetParent(_graphicsParent, false);
        root.SetRotation(rotation);
        root.SetLocalPosition(Vec3(0));
        root.SetLocalScale(Vec3(1));
        RenderImage().SetRenderElements(renderCamera, _modelRoot);
    }
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
        _modelRoot = modelRoot;
        RenderImage().SetRenderElements(renderCamera, modelRoot);
    }
    virtual void SetData(const T& data) = 0;
    virtual IContentRenderImage& RenderImage() = 0;

    static void Describe(TypeBuilder<MeshPreview>& type) {
        type.template Base<Component>();
        FIELDS(_graphicsParent, _modelRoot);
    }

private:
    Ref<Transform> _graphicsParent;
    Ref<Transform> _modelRoot;
};

} // namespace VORN::Tarnox
