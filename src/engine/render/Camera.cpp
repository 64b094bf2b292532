/*
 * Keeps the list of enabled cameras and turns each camera's fields into the viewport, matrices and
 * view volume for drawing. Its matrices are relative to the camera: the position is subtracted
 * from a point before the rotation and projection apply, and added back on the way out.
 * Conversions between world and screen pass through viewport space, and carry the distance ahead
 * in z unchanged. Sightline separately decides whether a box stands between the eye and the
 * target.
 */
#include "engine/render/Camera.h"

#include "core/Reflect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewVolume.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace VORN {
namespace {

/// Never destroyed: cameras may still be going away while statics are.
std::vector<Camera*>& ActiveCameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

} // namespace

bool Sightline::Blocks(const Bounds& bounds, const Vec3& eye) const {
    if (bounds.Min().z >= Target.z) {
        return false; // the target has not reached it, so it stands beyond
    }
    if (bounds.Max().y >= eye.y) {
        return false; // it rises over the camera, as a tunnel or a bridge does, which sees the target from within
    }
    // Widened by the radius all round but above, so that the floor under the target never counts.
    const Vec3 min = bounds.Min() - Vec3(Radius);
    const Vec3 max = bounds.Max() + Vec3(Radius, 0, Radius);
    // The slabs' test of the segment from the eye to the target against the widened box.
    const Vec3 along = Target - eye;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // The line runs level with this pair of planes, so it is between them for its whole length
        // or not at all; dividing would blow up.
        if (std::abs(along[axis]) < 1e-6f) {
            if (eye[axis] < min[axis] || eye[axis] > max[axis]) {
                return false;
            }
            continue;
        }
        // The fractions of the line at which it crosses the two planes. With the eye at z 0, the
        // target at 10 and widened planes at 3 and 7, they are 0.3 and 0.7.
        float first = (min[axis] - eye[axis]) / along[axis];
        float last = (max[axis] - eye[axis]) / along[axis];
        // Looking towards the negative side, the line meets the far plane first.
        if (first > last) {
            std::swap(first, last);
        }
        enter = std::max(enter, first);
        leave = std::min(leave, last);
        // It leaves one pair of planes before it enters another, so it misses the box.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

Camera::~Camera() {
    // The list holds plain pointers, so none may outlast its camera. Erasing one that is already
    // gone does nothing.
    std::erase(ActiveCameras(), this);
}

// A view of the live list: enabling or disabling a camera while walking through it can invalidate
// it.
std::span<Camera* const> Camera::Active() {
    return ActiveCameras();
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(ActiveCameras(), &Camera::IsMain);
    return found == ActiveCameras().end() ? nullptr : *found;
}

void Camera::OnEnable() {
    ActiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(ActiveCameras(), this);
}

PixelRect Camera::PixelViewport() const {
    const Vec2 size =
        TargetTexture ? Vec2(TargetTexture->Width(), TargetTexture->Height()) : Vec2(Screen::Width(), Screen::Height());
    // The edges are rounded, not the size, so viewports that share an edge meet without a gap.
    // Halves of 101 pixels become 0 to 51 and 51 to 101.
    const glm::ivec2 low = glm::round(Viewport.Min() * size);
    const glm::ivec2 high = glm::round(Viewport.Max() * size);
    // At least one pixel each way, which also keeps Aspect from dividing by zero.
    return {low.x, low.y, std::max(high.x - low.x, 1), std::max(high.y - low.y, 1)};
}

float Camera::Aspect() const {
    const PixelRect pixels = PixelViewport();
    return static_cast<float>(pixels.Width) / static_cast<float>(pixels.Height);
}

Mat4 Camera::ProjectionMatrix() const {
    // A projection that was set wins outright; the field of view, clip planes and aspect then play
    // no part.
    if (_projection) {
        return *_projection;
    }
    if (!Orthographic) {
        // Left-handed, so +z is ahead, with depth running from -1 to 1 between the clip planes.
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
    }
    const float halfWidth = OrthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec4 local = ViewRotation() * Vec4(point - GetTransform().Position(), 1);
    const Vec4 clip = ProjectionMatrix() * local;
    // In perspective, a point level with the camera has a w of zero and no place in the view; it
    // gets (0, 0) instead of a division by zero.
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Mat4 projection = ProjectionMatrix();
    // Projecting the point straight ahead at this depth yields w and the shift of an off-centre
    // projection, so no matrix has to be inverted. With a 90 degree view of aspect 1, viewport x 1
    // at z 10 gives 10 to the right. This relies on a projection that does not mix x and y.
    const Vec4 axis = projection * Vec4(0, 0, point.z, 1);
    const Vec2 local = ((Vec2(point) * 2.0f - 1.0f) * axis.w - Vec2(axis)) / Vec2(projection[0][0], projection[1][1]);
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(local, point.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    const PixelRect pixels = PixelViewport();
    // Takes off the viewport's corner before scaling. Dividing z by 1 leaves the distance as it
    // is.
    return (point - Vec3(pixels.X, pixels.Y, 0)) / Vec3(pixels.Width, pixels.Height, 1);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    const PixelRect pixels = PixelViewport();
    return point * Vec3(pixels.Width, pixels.Height, 1) + Vec3(pixels.X, pixels.Y, 0);
}

void Camera::AddCommandBuffer(const Shared<CommandBuffer>& buffer) {
    // A null buffer is ignored too.
    if (buffer && std::ranges::find(_commandBuffers, buffer) == _commandBuffers.end()) {
        _commandBuffers.push_back(buffer);
    }
}

void Camera::RemoveCommandBuffer(const Shared<CommandBuffer>& buffer) {
    std::erase(_commandBuffers, buffer);
}

bool Camera::Draws(const Renderer& renderer) const {
    return CullingMask.Contains(renderer.Owner().Layer());
}

Mat4 Camera::ViewRotation() const {
    // The conjugate of a unit rotation is its inverse. The scale is not used, and there is no
    // translation, so callers must subtract the camera's position first.
    return glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
}

Vec3 Camera::BendAxis() const {
    // The forward direction with its height removed. Looking straight up or down leaves almost
    // nothing, which could not be normalized, so the world is then not bent.
    const Vec3 level = GetTransform().Rotation() * Vec3(0, 0, 1) * Vec3(1, 0, 1);
    return BendAndFog && !Orthographic && glm::length(level) > 1e-3f ? glm::normalize(level) : Vec3(0);
}

ViewVolume Camera::Volume() const {
    // The ids are made once, on the first call, while the values below are read anew on each call.
    static const PropertyId BendX = "_BendX";
    static const PropertyId BendY = "_BendY";
    static const PropertyId BendStart = "_BendStart";
    const ShaderProperties& globals = RenderSettings::Current().Globals;
    // As the matrix has no translation, the volume is in camera-relative space.
    return {ProjectionMatrix() * ViewRotation(),
            BendAxis(),
            {globals.GetFloat(BendX), globals.GetFloat(BendY)},
            globals.GetFloat(BendStart)};
}

VORN_ENUM(CameraClear, Skybox, SolidColor, Depth, Nothing);

VORN_REFLECT(Camera, Component) {
    // KeepInSight and TargetTexture are not among the fields listed here.
    FIELDS(Depth, IsMain, CullingMask, Clear, BackgroundColor, Orthographic, OrthographicSize, FieldOfView);
    FIELDS(NearClip, FarClip, BendAndFog, Viewport, HoldsBelow, RedrawBelowEvery);
}

} // namespace VORN
