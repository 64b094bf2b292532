#pragma once

#include "core/FunctionRef.h"
#include "engine/scene/Component.h"
#include "engine/ui/draw/Placement.h"

namespace VORN {

class Camera;
class Graphic;

/// Fades all that is on and below its object, and can take it out of the player's reach.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< False switches the engine's controls off; they still catch touches.
    bool BlocksRaycasts = true; ///< False lets touches through.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hides whatever its descendants draw outside its rectangle, also from touches. The mask stays upright.
class RectMask : public Component {
public:
    Vec4 Padding{0}; ///< Left, bottom, right, top.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The root of a tree of graphics, which it draws in hierarchy order in a few batches.
///
/// It drives its own rectangle: it fills the view of its camera, or without one lies over everything with a pixel
/// to a world unit. It is scaled so that `ReferenceSize` just fits, so it is never smaller than that and grows on
/// one axis. A canvas below another is merely a part of that one, which disabling hides.
class Canvas : public Component {
public:
    /// The enabled outermost canvases.
    static std::span<Canvas* const> Roots();
    /// The outermost canvas on or above a transform, active or not; null when there is none.
    static Ref<Canvas> Of(const Transform& transform);
    /// Fits every canvas to its view and carries out all pending layout now, rather than at the end of the frame.
    static void ForceUpdateCanvases();
    /// For components that change what a canvas draws by being enabled or disabled.
    static void NoteStructureChange();
    /// Whether what the graphic draws is now too faint to be drawn at all, by its own colour or a group above it.
    static bool IsTooFaintToDraw(const Graphic& graphic);

    /// Null for an overlay.
    Ref<Camera> WorldCamera() const { return _camera; }
    void SetWorldCamera(Camera* camera);
    /// The part of the screen that it covers, in pixels.
    Rect ScreenRect() const;
    /// Pixels to a unit.
    float ScaleFactor() const;
    Vec2 CanvasToScreen(Vec2 point) const { return point * ScaleFactor() + ScreenRect().Center(); }
    Vec2 ScreenToCanvas(Vec2 point) const { return (point - ScreenRect().Center()) / ScaleFactor(); }

    /// Whether the player sees it: its camera, if it has one, is on and draws to the screen.
    bool IsOnScreen() const;
    bool IsInFrontOf(const Canvas& other) const;
    /// The frontmost graphic that catches a touch at a screen point, or null.
    Ref<Graphic> Raycast(Vec2 screenPoint);
    /// Visits the active objects that show on the screen, back to front, with the pixels that masks leave of each.
    void ForEachVisible(FunctionRef<void(SceneObject&, const Rect&)> visit);
    /// The draws that it takes as it is now.
    std::span<const CanvasBatcher::Draw> BuildDraws();

    Vec2 ReferenceSize{1080, 1920};
    float PlaneDistance = 100; ///< Ahead of the camera; keep it between the clip planes.
    int SortingOrder = 0;      ///< Among the canvases of one camera, or among overlays; higher is in front.
    bool DepthTest = false;    ///< Lets the camera's models that are nearer than the canvas cover it.
    bool ReceivesInput = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    VORN_REFLECTED;

    /// An active object of the tree. The pointers are good while the versions stay the same.
    struct Node {
        Transform* Object = nullptr;
        size_t Parent = 0;
        Graphic* Visual = nullptr;
        const CanvasGroup* Group = nullptr;
        const RectMask* Mask = nullptr;
        Placement Place;
        Rect ChildClip;
        bool TakesTouches = true;
    };

    struct Pose {
        Vec3 Position;
        Quat Rotation;
        float Scale = 0;

        bool operator==(const Pose&) const = default;
    };

    bool IsRoot() const { return Of(GetTransform()) == this; }
    void Join();
    void Leave();
    void Fit();
    Pose WorldPose() const;
    float WorldUnitsPerUnit() const;
    void Collect(Transform& object, size_t parent);
    void PlaceNodes();
    void Submit(DrawList& list);

    Ref<Camera> _camera;
    Pose _fittedPose;
    uint32_t _fittedVersion = 0;
    std::vector<Node> _nodes;
    std::pair<uint64_t, uint64_t> _nodeVersions{~0ull, 0};
    std::vector<const Graphic*> _batched;
    CanvasBatcher _batcher;
};

// Between rectangles and screen pixels (from the bottom left). They find the canvas themselves, so need no camera.

/// The upright rectangle of pixels around a UI rectangle.
Rect ScreenRectOf(const RectTransform& rect);
/// Nothing when the transform is on no canvas, or scaled flat.
std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

} // namespace VORN
