#pragma once

#include "engine/ui/Graphic.h"

namespace VORN {
class Camera;
} // namespace VORN
namespace VORN {
struct CommandBuffer;
}

namespace VORN::Tarnox {

/// Shows a 3D object in a screen: a camera draws the object's renderers, whatever their layers, into a texture.
class RenderImage : public Graphic {
public:
    static constexpr int RenderFrameCountTolerance = 20;
    static constexpr int MaxResolution = 512;

    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target);
    /// Draws only for a few frames after each change, and keeps that picture.
    void SetRenderOneFrame(bool once);
    bool RenderOneFrame() const { return _renderOneFrame; }
    /// Powers of two near the rectangle's size.
    glm::ivec2 Resolution() const;
    /// Collects the target's renderers anew, before the frame is drawn.
    void SetDirty();

protected:
    void PopulateMesh(UIMesh& mesh) override;
    Appearance GetAppearance() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnInnerDestroy(); }
    virtual void OnInnerDestroy() {}

private:
    VORN_REFLECTED;

    void LateUpdate() override;
    void Record();
    void Detach();

    Ref<Camera> _camera; ///< Left empty, the main one.
    Ref<SceneObject> _target;
    Vec2 _forceResolution; ///< An upper limit, when both are 1 or more.
    bool _renderOneFrame = false;
    bool _setDirtyOnEnable = true; ///< Off, enabling draws again but restarts no one-frame count nor its camera.

    Shared<CommandBuffer> _commandBuffer;
    int _renderOneFrameCount = 0;
    bool _isDirty = false;
    bool _hasBuffer = false; ///< Whether the camera runs the drawing.
};

} // namespace VORN::Tarnox
