/*
 * Fits canvases to their views, draws their graphics and finds what lies under a screen point. An
 * enabled outermost canvas joins the roots and the draw event of its camera or of the overlay;
 * ForceUpdateCanvases fits the roots before it runs pending layout. PlaceNodes flattens the active
 * tree into a list, parents before children, and the list is collected again only when the
 * hierarchy or structure version has changed. Raycast, ForEachVisible and BuildDraws each call it
 * first, because the list's pointers hold only for those versions. Submit passes the batched draws
 * on with one matrix for the whole canvas.
 */
#include "engine/ui/Canvas.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace VORN {
namespace {

/// Less than this rounds to nothing on the screen.
constexpr float LeastAlpha = 0.5f / 255;

std::vector<Canvas*> roots;
uint64_t structureVersion = 0;

const FrameHook layOut(FramePhase::Layout, &Canvas::ForceUpdateCanvases);

Placement Below(const Placement& parent, const Transform& child) {
    // Only the flat part of the rotation is kept. A quarter turn about z with scale (2, 3) gives
    // the axes (0, 2) and (-3, 0).
    const glm::mat2 rotation(glm::mat3_cast(child.LocalRotation()));
    // Starting from a copy hands the parent's other values, such as alpha and clip, down the tree.
    Placement place = parent;
    place.Axes = parent.Axes * glm::mat2(rotation[0] * child.LocalScale().x, rotation[1] * child.LocalScale().y);
    place.Origin = parent.ToCanvas(Vec2(child.LocalPosition()));
    return place;
}

// The object must be the canvas or lie below it, or the walk runs past the root. Callers get the
// canvas from Canvas::Of, which ensures this.
Placement PlacementOn(const Canvas& canvas, const Transform& object) {
    return &object == &canvas.GetTransform() ? Placement{} : Below(PlacementOn(canvas, *object.Parent()), object);
}

template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* found = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

bool Canvas::IsTooFaintToDraw(const Graphic& graphic) {
    float alpha = graphic.Alpha();
    // Group factors are clamped to 1 at most, so the product can't rise again and the walk may end
    // early. An alpha of 0.1 under a group of 0.01 gives 0.001, below the limit of about 0.002.
    for (const Transform* at = &graphic.GetTransform(); at && alpha >= LeastAlpha; at = at->Parent()) {
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(at->Owner()))
            alpha *= Clamp01(group->Alpha);
    }
    return alpha < LeastAlpha;
}

void CanvasGroup::OnEnable() {
    // Nodes hold pointers to enabled groups only, so the list must be collected again when one
    // comes or goes. The same goes for masks.
    Canvas::NoteStructureChange();
}

void CanvasGroup::OnDisable() {
    Canvas::NoteStructureChange();
}

void RectMask::OnEnable() {
    Canvas::NoteStructureChange();
}

void RectMask::OnDisable() {
    Canvas::NoteStructureChange();
}

std::span<Canvas* const> Canvas::Roots() {
    return roots;
}

Ref<Canvas> Canvas::Of(const Transform& transform) {
    Ref<Canvas> outermost;
    // Goes on to the top instead of ending at the first canvas, so that the outermost one wins.
    for (const Transform* at = &transform; at; at = at->Parent()) {
        if (const Ref<Canvas> canvas = at->Owner().GetComponent<Canvas>())
            outermost = canvas;
    }
    return outermost;
}

void Canvas::ForceUpdateCanvases() {
    // By index: a resize runs callbacks, which may enable canvases.
    for (size_t i = 0; i < roots.size(); ++i)
        roots[i]->Fit();
    Layout::RebuildPending();
}

void Canvas::NoteStructureChange() {
    ++structureVersion;
}

void Canvas::OnCreate() {
    if (IsRoot())
        Fit();
}

void Canvas::OnEnable() {
    Join();
}

void Canvas::OnDisable() {
    Leave();
}

void Canvas::OnParentChanged() {
    // The move may have put this canvas under another one or freed it from one, so its membership
    // is worked out afresh.
    Leave();
    Join();
}

void Canvas::SetWorldCamera(Camera* camera) {
    // Must come before the new camera is stored, because Leave removes the canvas from the event
    // of the current one.
    Leave();
    _camera = camera;
    if (IsActiveAndEnabled())
        Join();
}

void Canvas::Join() {
    NoteStructureChange();
    // A canvas inside another doesn't draw itself; the new version number makes the outer one
    // collect its branch.
    if (!IsRoot())
        return;
    Fit();
    roots.push_back(this);
    (_camera ? _camera->Drawing : RenderPipeline::DrawingOverlay()).Add(this, &Canvas::Submit);
}

void Canvas::Leave() {
    NoteStructureChange();
    std::erase(roots, this);
    (_camera ? _camera->Drawing : RenderPipeline::DrawingOverlay()).RemoveAll(this);
}

Rect Canvas::ScreenRect() const {
    const PixelRect view = _camera ? _camera->PixelViewport() : PixelRect{0, 0, Screen::Width(), Screen::Height()};
    const Vec2 corner(view.X, view.Y);
    // At least one pixel each way, so the divisions by this size elsewhere stay defined for an
    // empty view.
    return Rect::FromMinMax(corner, corner + glm::max(Vec2(view.Width, view.Height), 1.0f));
}

float Canvas::ScaleFactor() const {
    const Vec2 scale = ScreenRect().Size() / glm::max(ReferenceSize, 1.0f);
    // The smaller ratio keeps both axes at or above the reference. A view of 2160 x 4800 against
    // 1080 x 1920 gives 2 and 2.5, so the factor is 2 and the canvas measures 1080 x 2400.
    return std::min(scale.x, scale.y);
}

float Canvas::WorldUnitsPerUnit() const {
    if (!_camera)
        return ScaleFactor();
    // Half the height of the view at the canvas plane. With an orthographic size of 5, a view 1920
    // pixels high and a scale factor of 1, a unit is 10 / 1920 of a world unit.
    const float halfHeight = _camera->Orthographic ? _camera->OrthographicSize
                                                   : PlaneDistance * std::tan(_camera->FieldOfView * Deg2Rad / 2);
    return 2 * halfHeight / ScreenRect().height * ScaleFactor();
}

Canvas::Pose Canvas::WorldPose() const {
    if (!_camera)
        return {Vec3(ScreenRect().Center(), 0), Quat(1, 0, 0, 0), WorldUnitsPerUnit()};
    const Transform& eye = _camera->GetTransform();
    return {eye.Position() + eye.Forward() * PlaneDistance, eye.Rotation(), WorldUnitsPerUnit()};
}

void Canvas::Fit() {
    RectTransform& rect = GetRectTransform();
    const Vec2 size = ScreenRect().Size() / ScaleFactor();
    if (rect.Size() != size || rect.Pivot() != Vec2(0.5f)) {
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(size);
    }

    // Following a camera that it carries would never end.
    const Pose pose = WorldPose();
    // The version tells whether anything has moved the rectangle since the last fit, even if the
    // view itself is unchanged.
    if ((pose == _fittedPose && rect.Version() == _fittedVersion) ||
        (_camera && _camera->GetTransform().IsChildOf(&rect)))
        return;
    // Divides out what the parents add: a wanted scale of 2 under an inherited 4 is stored as 0.5.
    const float inherited = rect.Parent() ? rect.Parent()->LossyScale().y : 1;
    rect.SetLocalScale(Vec3(inherited != 0 ? pose.Scale / inherited : 1));
    rect.SetRotation(pose.Rotation);
    rect.SetPosition(pose.Position);
    _fittedPose = pose;
    // Read after the setters, so the canvas's own changes don't count as a move next time.
    _fittedVersion = rect.Version();
}

bool Canvas::IsOnScreen() const {
    return _camera ? _camera->IsActiveAndEnabled() && !_camera->TargetTexture : !_camera.Identity();
}

bool Canvas::IsInFrontOf(const Canvas& other) const {
    // Infinity puts overlays in front of canvases with a camera of finite depth. The distance is
    // negated so that the nearer plane wins a tie: -50 is greater than -100.
    const auto order = [](const Canvas& canvas) {
        return canvas._camera ? std::tuple(canvas._camera->Depth, canvas.SortingOrder, -canvas.PlaneDistance)
                              : std::tuple(INFINITY, canvas.SortingOrder, 0.0f);
    };
    return order(*this) > order(other);
}

void Canvas::Collect(Transform& transform, size_t parent) {
    const SceneObject& object = transform.Owner();
    if (!object.ActiveInHierarchy())
        return;
    // This meets the starting canvas too, so a disabled one collects nothing.
    if (const Ref<Canvas> nested = object.GetComponent<Canvas>(); nested && !nested->Enabled())
        return;

    // An index rather than a pointer, since the vector may move its nodes as it grows.
    const size_t index = _nodes.size();
    // Graphics and masks are taken only from rectangles, as later steps use AsRect on their nodes
    // without a check. Groups work on plain objects too.
    const bool hasRect = transform.AsRect();
    _nodes.push_back({&transform, parent, hasRect ? FindEnabled<Graphic>(object) : nullptr,
                      FindEnabled<CanvasGroup>(object), hasRect ? FindEnabled<RectMask>(object) : nullptr});
    for (Transform* child : transform.Children())
        Collect(*child, index);
}

void Canvas::PlaceNodes() {
    const std::pair versions(SceneObject::HierarchyVersion(), structureVersion);
    // The starting value of the stored versions forces a collection on the first call.
    if (std::exchange(_nodeVersions, versions) != versions) {
        _nodes.clear();
        Collect(GetTransform(), 0);
    }

    // Runs on every call, because moving or fading an object need not change either version.
    // Parents come earlier in the list, so their values are ready.
    for (Node& node : _nodes) {
        if (&node == _nodes.data()) {
            node.Place = {.Clip = GetRectTransform().GetRect(), .PixelsPerUnit = ScaleFactor(), .DepthTest = DepthTest};
            node.TakesTouches = ReceivesInput;
        } else {
            const Node& parent = _nodes[node.Parent];
            node.Place = Below(parent.Place, *node.Object);
            // An object is clipped by the masks above it, not by its own, which narrows ChildClip
            // alone.
            node.Place.Clip = parent.ChildClip;
            node.TakesTouches = parent.TakesTouches;
        }
        if (node.Group) {
            node.Place.Alpha *= Clamp01(node.Group->Alpha);
            node.TakesTouches &= node.Group->BlocksRaycasts;
        }
        node.ChildClip = node.Place.Clip;
        if (node.Mask) {
            const Rect window = Inset(node.Object->AsRect()->GetRect(), node.Mask->Padding);
            // Intersecting means that a mask inside another can only shrink the window.
            node.ChildClip = Intersection(node.ChildClip, node.Place.ToCanvas(window));
        }
    }
}

Ref<Graphic> Canvas::Raycast(Vec2 screenPoint) {
    PlaceNodes();
    const Vec2 point = ScreenToCanvas(screenPoint);
    // Later nodes are drawn on top, so the first hit from the back is the frontmost. Alpha plays
    // no part: a faded graphic still catches touches.
    for (const Node& node : _nodes | std::views::reverse) {
        if (!node.Visual || !node.Visual->RaycastTarget || !node.TakesTouches || !node.Place.Clip.Contains(point))
            continue;
        const std::optional<Vec2> local = node.Place.ToLocal(point);
        // The negated margin widens the touch area, but the clip test above still holds it inside
        // the masks.
        if (local && Inset(node.Object->AsRect()->GetRect(), -node.Visual->RaycastMargin).Contains(*local))
            return node.Visual;
    }
    return nullptr;
}

void Canvas::ForEachVisible(FunctionRef<void(SceneObject&, const Rect&)> visit) {
    PlaceNodes();
    for (const Node& node : _nodes) {
        const RectTransform* rect = node.Object->AsRect();
        // Only group alpha counts here, since the visited object need not have a graphic.
        if (!rect || node.Place.Alpha < LeastAlpha)
            continue;
        const Rect shown = Intersection(node.Place.ToCanvas(rect->GetRect()), node.Place.Clip);
        if (shown.width > 0 && shown.height > 0)
            visit(rect->Owner(), Rect::FromMinMax(CanvasToScreen(shown.Min()), CanvasToScreen(shown.Max())));
    }
}

std::span<const CanvasBatcher::Draw> Canvas::BuildDraws() {
    PlaceNodes();
    const auto isDrawn = [](const Node& node) {
        return node.Visual && node.Place.Alpha * node.Visual->Alpha() >= LeastAlpha;
    };
    // The pictures that go into the atlas now are made side by side on the workers, before the first is placed.
    for (const Node& node : _nodes | std::views::filter(isDrawn))
        Guarded([&] { node.Visual->PlaceAhead(node.Place); });
    bool changed = false;
    size_t count = 0;
    for (const Node& node : _nodes | std::views::filter(isDrawn)) {
        // The |= doesn't short-circuit, so each graphic is placed even after a change has been
        // found.
        Guarded([&] { changed |= node.Visual->Place(node.Place); });
        if (count == _batched.size())
            _batched.push_back(nullptr);
        // Compares the order with that of the last call. A slot just added holds null, so it
        // counts as a change.
        changed |= std::exchange(_batched[count++], node.Visual) != node.Visual;
    }

    // The count catches graphics lost from the end: going from A, B, C to A, B changes no slot. If
    // nothing differs, the earlier batches are used again.
    if (changed || count != _batched.size()) {
        _batched.resize(count);
        _batcher.Clear();
        for (const Graphic* graphic : _batched) {
            if (const PlacedMesh& placed = graphic->_placed; !placed.Mesh.Indices.empty())
                _batcher.Add(placed.Key(), placed.Mesh, placed.Bounds);
        }
    }
    return _batcher.Draws();
}

void Canvas::Submit(DrawList& list) {
    // Taken from the camera now rather than from the rectangle, so the drawing follows a camera
    // that has moved since the last fit.
    const Pose pose = WorldPose();
    const Mat4 toWorld = Compose(pose.Position, pose.Rotation, Vec3(pose.Scale));
    for (const CanvasBatcher::Draw& draw : BuildDraws()) {
        list.Add({.Vertices = draw.Mesh.Vertices,
                  .Indices = draw.Mesh.Indices,
                  .Material = draw.Key.Paint,
                  .Texture = draw.Key.Page,
                  .LocalToWorld = toWorld,
                  .SortingOrder = SortingOrder});
    }
}

Rect ScreenRectOf(const RectTransform& rect) {
    const Ref<Canvas> canvas = Canvas::Of(rect);
    if (!canvas)
        return {};
    // Worked out from the transforms rather than the node list, so it also serves inactive
    // objects.
    const Rect area = PlacementOn(*canvas, rect).ToCanvas(rect.GetRect());
    return Rect::FromMinMax(canvas->CanvasToScreen(area.Min()), canvas->CanvasToScreen(area.Max()));
}

std::optional<Vec2> ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint) {
    const Ref<Canvas> canvas = Canvas::Of(transform);
    return canvas ? PlacementOn(*canvas, transform).ToLocal(canvas->ScreenToCanvas(screenPoint)) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    // Testing in local space keeps the answer exact for a turned rectangle, where ScreenRectOf
    // gives only the upright box around it. Masks are not considered.
    const std::optional<Vec2> local = ScreenToLocalPoint(rect, screenPoint);
    return local && rect.GetRect().Contains(*local);
}

VORN_REFLECT(CanvasGroup, Component) {
    FIELDS(Alpha, Interactable, BlocksRaycasts);
}

VORN_REFLECT(RectMask, Component) {
    FIELD(Padding);
}

VORN_REFLECT(Canvas, Component) {
    FIELDS(_camera, ReferenceSize, PlaneDistance, SortingOrder, DepthTest, ReceivesInput);
}

} // namespace VORN
