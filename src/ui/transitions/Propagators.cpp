/*
 * Carries animated values from one object to its lists of members. Each Sync records what it
 * sends, and HasPropertiesChanged compares against that record, so an unchanged value is not sent
 * again. For positions the chain has one more step: the controller scales the share it receives by
 * its canvas's size.
 */
#include "ui/transitions/Propagators.h"

#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

void AlphaPropagator::Sync() {
    if (const float whole = std::nearbyint(Alpha); std::abs(whole - Alpha) < 0.01f)
        Alpha = whole;
    // Recorded after the snap; the unsnapped value would differ from Alpha and cause another push
    // next frame.
    _pushed = Alpha;
    for (const Ref<CanvasGroup>& member : _members)
        member->Alpha = Alpha;
}

bool ScaleRotationPropagator::HasPropertiesChanged() const {
    // Rotation is the world one, so turning a parent also counts as a change.
    return GetTransform().LocalScale() != _pushedScale || GetTransform().Rotation() != _pushedRotation;
}

void ScaleRotationPropagator::Sync() {
    _pushedScale = GetTransform().LocalScale();
    _pushedRotation = GetTransform().Rotation();
    for (const Ref<RectTransform>& member : _members) {
        member->SetLocalScale(_pushedScale);
        // Members end up facing the same way in the world, whatever their own parents' rotation.
        member->SetRotation(_pushedRotation);
    }
}

void NormalizedPositionController::OnCreate() {
    const Transform* parent = GetTransform().Parent();
    // Without a canvas as direct parent, _canvasRect stays unset and SetPosition stores the value
    // but moves nothing.
    if (parent && parent->Owner().GetComponent<Canvas>()) {
        _canvasRect = &parent->Owner().GetRectTransform();
        return;
    }
    AppLegacyLoggers::Instance().UI.Error(
        "NormalizedPositionController is expected to be placed on the child of a "
        "canvas! This must be addressed for position related animations to function.");
}

void NormalizedPositionController::SetPosition(Vec2 position) {
    // With a canvas 1000 by 600, (0.5, -0.5) gives (500, -300).
    if (std::exchange(_position, position) != position && _canvasRect)
        GetTransform().SetLocalPosition({_canvasRect->Size() * position, GetTransform().LocalPosition().z});
}

void NormalizedPositionPropagator::SetPosition(Vec2 position) {
    XPositionNormalized = position.x;
    YPositionNormalized = position.y;
    // Pushes now instead of waiting for LateUpdate, which then finds nothing changed.
    Sync();
}

void NormalizedPositionPropagator::Sync() {
    _pushed = Position();
    for (const auto& member : _members)
        member->SetPosition(_pushed);
}

VORN_REFLECT(RootPropagator, Component) {
    // The base has no behaviour of its own; the concrete propagators supply it.
    type.Abstract();
}
VORN_REFLECT(AlphaPropagator, BasePropagator<CanvasGroup>) {
    FIELD(Alpha);
}
VORN_REFLECT(ScaleRotationPropagator, BasePropagator<RectTransform>) {}
VORN_REFLECT(NormalizedPositionController, Component) {}
VORN_REFLECT(NormalizedPositionPropagator, BasePropagator<NormalizedPositionController>) {
    FIELDS(XPositionNormalized, YPositionNormalized);
}
VORN_REFLECT(SlicePanel, Component) {
    FIELD(PanelAnimationAssociation);
}
VORN_REFLECT(AnimationPropagator, Component) {
    FIELDS(Panels, Propagators);
}

} // namespace VORN::Tarnox
