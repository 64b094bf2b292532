#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "platform/Screen.h"

#include <optional>
#include <span>
#include <vector>

namespace VORN {

class DrawList;
class Renderer;
class RenderTexture;
class ViewVolume;

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

/// What a camera keeps in sight: it leaves out every renderer of `Layers` that begins nearer than `Target` (along the
/// world's z), stays below the camera and reaches down to within `Radius` of the line from the camera to it, unless it
/// lies under `Spared`. So what the target has reached or passed no longer covers it, while the floor that it stands
/// on and a tunnel that it runs through stay.
struct Sightline {
    Vec3 Target{0};   ///< In the world.
    float Radius = 0; ///< World units; zero leaves out only what the line itself crosses.
    LayerMask Layers;
    const Transform* Spared = nullptr; ///< Must outlive the frame's drawing.

    /// Whether a renderer with those world bounds stands between `eye` and the target.
    bool Blocks(const Bounds& bounds, const Vec3& eye) const;
};

/// Draws chosen renderers into a texture, which it clears first, from the place of the camera that it is added to
/// and before that camera's own drawing. Layers, culling and whether a renderer is enabled play no part.
struct CommandBuffer {
    Shared<RenderTexture> Target;
    std::optional<Mat4> Projection; ///< In place of the camera's.
    std::vector<Ref<Renderer>> Renderers;
};

/// Looks along its object's +z, and draws each frame while it is active and enabled. Its object's scale is ignored.
///
/// Screen points are pixels from the bottom left of the target, viewport points run from 0 to 1 across the camera's
/// part of it, and the z of both is the distance ahead of the camera.
class Camera final : public Component {
public:
    ~Camera() override;

    /// The cameras that are active and enabled, in the order they became so.
    static std::span<Camera* const> Active();
    /// The first of those with IsMain set; null when there is none.
    static Ref<Camera> Main();

    PixelRect PixelViewport() const;
    int PixelWidth() const { return PixelViewport().Width; }
    int PixelHeight() const { return PixelViewport().Height; }
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    /// Replaces the projection that the fields give; nothing goes back to that one.
    void SetProjectionMatrix(const std::optional<Mat4>& projection) { _projection = projection; }

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToScreenPoint(const Vec3& point) const;

    /// Adding a buffer twice has no effect.
    void AddCommandBuffer(const Shared<CommandBuffer>& buffer);
    void RemoveCommandBuffer(const Shared<CommandBuffer>& buffer);
    std::span<const Shared<CommandBuffer>> CommandBuffers() const { return _commandBuffers; }

    /// Whether the renderer's layer is in CullingMask.
    bool Draws(const Renderer& renderer) const;
    /// From camera-relative space (world axes, the camera at the origin) to the camera's own.
    Mat4 ViewRotation() const;
    /// The level direction along which this camera bends the world; zero when it does not.
    Vec3 BendAxis() const;
    ViewVolume Volume() const;

    float Depth = 0; ///< Cameras draw from the lowest to the highest.
    bool IsMain = false;
    LayerMask CullingMask = LayerMask::Everything();
    CameraClear Clear = CameraClear::Skybox; ///< Skybox is SolidColor while there is no sky.
    Color BackgroundColor{0, 0, 0, 1};
    bool Orthographic = false;
    float OrthographicSize = 5; ///< Half the height of the view.
    float FieldOfView = 60;     ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool BendAndFog = true; ///< Turn off for models shown in the UI. An orthographic camera never has them.
    std::optional<Sightline> KeepInSight; ///< Set each frame by whoever follows the target.
    Rect Viewport{0, 0, 1, 1};
    Shared<RenderTexture> TargetTexture; ///< Null for the screen.
    /// For one that dims or hides what is below it on the screen: while it draws there, the cameras of lower depth
    /// that draw on the screen are drawn once into a picture, which the frames after show in their place until those
    /// cameras change. Their renderers and canvases still update; the screen just does not show it.
    bool HoldsBelow = false;
    /// With HoldsBelow, the frames that the held picture is shown for before it is drawn anew, for a holder over a
    /// world that moves slowly: 2 draws what is below every other frame. 0 (or less) keeps it until the cameras below
    /// change.
    int RedrawBelowEvery = 0;

    /// Raised while the camera is being drawn (so never with drawing off), for canvases to add their batches.
    /// Listeners must not change the scene.
    Event<DrawList&> Drawing;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Mat4> _projection;
    std::vector<Shared<CommandBuffer>> _commandBuffers;
};

} // namespace VORN
