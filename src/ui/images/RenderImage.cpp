/*
 * Draws a scene object into a texture through a camera's command buffer and shows that texture as
 * a UI quad. Changes only mark the image dirty; the next `LateUpdate` records the buffer, so
 * several changes in a frame cost one recording. `_hasBuffer` tracks whether the buffer hangs on
 * `_camera`, and `Detach` must run before either of them is replaced.
 */
#include "ui/images/RenderImage.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/math/MathUtils.h"

namespace VORN::Tarnox {

void RenderImage::SetCamera(Ref<Camera> camera) {
    if (camera == _camera)
        return;
    // Must come before the assignment, or the buffer would be removed from the new camera and stay
    // on the old one.
    Detach();
    _camera = camera;
    SetDirty();
}

void RenderImage::SetTarget(Ref<SceneObject> target) {
    _target = target;
    SetDirty();
}

void RenderImage::SetRenderOneFrame(bool once) {
    _renderOneFrame = once;
    SetDirty();
}

glm::ivec2 RenderImage::Resolution() const {
    Vec2 size = glm::max(GetRectTransform().Size(), 0.0f);
    // The limit applies before the rounding, so a side limited to 200 may still be rounded up to
    // 256.
    if (_forceResolution.x >= 1 && _forceResolution.y >= 1)
        size = glm::min(size, _forceResolution);
    const auto side = [](float length) {
        return std::min(MathUtils::NearestPowerOf2(TruncateToInt(length)), MaxResolution);
    };
    return {side(size.x), side(size.y)};
}

void RenderImage::SetDirty() {
    Detach();
    _isDirty = true;
    _renderOneFrameCount = 0;
    if (_renderOneFrame && _camera)
        _camera->SetEnabled(true);
}

void RenderImage::OnEnable() {
    Graphic::OnEnable();
    // The texture went with the disabling, so it is drawn again either way.
    if (_setDirtyOnEnable)
        SetDirty();
    else
        _isDirty = true;
}

void RenderImage::OnDisable() {
    Graphic::OnDisable();
    // Needs the buffer to remove it from the camera, so it precedes the reset, which also gives up
    // the texture.
    Detach();
    _commandBuffer = nullptr;
    SetVerticesDirty();
}

void RenderImage::LateUpdate() {
    // After a recording the count reaches 21 in the 21st later call, and the drawing stops. The
    // buffer object stays, and with it the last picture.
    if (std::exchange(_isDirty, false))
        Record();
    else if (_renderOneFrame && _hasBuffer && ++_renderOneFrameCount > RenderFrameCountTolerance)
        Detach();
}

void RenderImage::Record() {
    if (!_camera)
        _camera = Camera::Main();
    // The dirty flag is already spent, so a missing target or camera is looked for again only
    // after the next `SetDirty` or enabling.
    if (!_target || !_camera)
        return;
    if (!_commandBuffer)
        _commandBuffer = New<CommandBuffer>();

    const glm::ivec2 size = Resolution();
    Shared<RenderTexture>& texture = _commandBuffer->Target;
    // A texture that still matches on one side is kept: the picture is stretched over the rectangle anyway.
    if (!texture || (texture->Width() != size.x && texture->Height() != size.y))
        texture = New<RenderTexture>(size.x, size.y);

    // The rectangle's proportions, not the texture's: the texture is stretched over it.
    const Vec2 shown = glm::max(GetRectTransform().Size(), 1.0f);
    Mat4 projection = _camera->ProjectionMatrix();
    // Derives the horizontal scale from the vertical one: a scale of 2 in a rectangle of 200 by
    // 100 gives 2 * 100 / 200 = 1, so the object isn't distorted.
    projection[0][0] = projection[1][1] * shown.y / shown.x;
    _commandBuffer->Projection = projection;
    _commandBuffer->Renderers = _target->GetComponentsInChildren<Renderer>();
    // A buffer that is already attached is just refilled; adding it again would attach it twice.
    if (!std::exchange(_hasBuffer, true))
        _camera->AddCommandBuffer(_commandBuffer);
    SetVerticesDirty();
}

void RenderImage::Detach() {
    if (std::exchange(_hasBuffer, false) && _camera && _commandBuffer)
        _camera->RemoveCommandBuffer(_commandBuffer);
}

void RenderImage::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), GetColor(), {0, 0, 1, 1});
}

// Without a buffer, as before the first recording or after disabling, there is no picture to name.
Appearance RenderImage::GetAppearance() const {
    if (!_commandBuffer)
        return {};
    return {.Picture = _commandBuffer->Target, .Shade = Appearance::Shading::Premultiplied};
}

VORN_REFLECT(RenderImage, Graphic) {
    FIELDS(_camera, _target, _forceResolution, _renderOneFrame, _setDirtyOnEnable);
    METHOD(SetDirty);
}

} // namespace VORN::Tarnox
