/*
 * Turns the direction between the eyes and a focus point into a texture offset each frame. Update
 * moves the point now and then, measures two angles relative to the head, decides whether they are
 * in range, and writes the offset to the eye material. When that decision changes, it asks the
 * blink controller for a blink. Update does nothing until the face renderer, settings and focus
 * point are all set.
 */
#include "meta/crew/model/CharacterEyeFocusController.h"

#include "core/EngineRandom.h"
#include "core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/BlendShapeListener.h"

namespace VORN::Tarnox {
namespace {

bool IsShown(const SkinnedMeshRenderer* face) {
    return face && face->Owner().ActiveInHierarchy();
}
} // namespace

void CharacterEyeFocusController::AssignMeshRenderer(SkinnedMeshRenderer* faceRenderer) {
    if (!faceRenderer)
        return;
    _faceRenderer = faceRenderer;
    EnableEyeFocusIfValid();
}

void CharacterEyeFocusController::AssignScreenFocusPoint(Transform& focusPoint) {
    _defaultFocusTarget = &focusPoint;
    _originalFocusPosition = focusPoint.LocalPosition();
}

void CharacterEyeFocusController::Initialize(const CharacterGraphics& graphics,
                                             std::optional<EyeFocusSettings> settings) {
    _blinkController = graphics.BlinkController();
    _focusSettings = settings;
}

void CharacterEyeFocusController::EnableEyeFocusIfValid() {
    if (!_faceRenderer || !_focusSettings)
        return;
    SetEnabled(_faceRenderer->SharedMesh && _focusSettings->EyeMaterialIndex < std::ssize(_faceRenderer->Materials));
    // Undoes any shift left from before, so the wandering starts at the centre.
    if (Enabled() && _defaultFocusTarget)
        _defaultFocusTarget->SetLocalPosition(_originalFocusPosition);
}

void CharacterEyeFocusController::Update() {
    using enum FocusState;
    if (!IsShown(_faceRenderer) || !_focusSettings || !_defaultFocusTarget)
        return;
    if (_debugMode) {
        IsEyeBeingAnimated = false;
        // Takes the hand-placed point as the centre for later shifts.
        _originalFocusPosition = _defaultFocusTarget->LocalPosition();
        ApplyOffset(EyeOffset());
        return;
    }

    _focusShiftTimer += Time::DeltaTime();
    // The timer also runs while looking away, so an overdue shift is made once the eyes are back.
    if (_currentState == LookingAtFocusPoint && _focusShiftTimer >= _focusShiftWaitTime)
        ShiftFocusPoint();

    const Vec2 offset = EyeOffset();
    // Read before the state changes: with a limit of 0.5 and a decrease of 0.1, eyes leave above
    // 0.5 but return only at 0.4 or less. The gap stops flicker at the edge.
    const Vec2 limits = OffsetLimits();
    const bool inRange = IsEyeBeingAnimated || (std::abs(offset.x) <= limits.x && std::abs(offset.y) <= limits.y);
    const FocusState state = inRange ? LookingAtFocusPoint : LookingAway;
    if (std::exchange(_currentState, state) != state && _blinkController)
        _blinkController->Blink();
    ApplyOffset(inRange ? offset : Vec2(0));
}

void CharacterEyeFocusController::ShiftFocusPoint() {
    const Vec2 area = _focusSettings->FocusAreaSize * _focusAreaScale;
    const Vec3 shift{EngineRandom::Range(-area.x, area.x), EngineRandom::Range(-area.y, area.y), 0};
    // Measured from the centre, not the last place, so shifts don't add up.
    _defaultFocusTarget->SetLocalPosition(_originalFocusPosition + shift);
    _focusShiftTimer = 0;
    _focusShiftWaitTime =
        EngineRandom::Range(_focusSettings->MinTimeBetweenShifts, _focusSettings->MaxTimeBetweenShifts);
}

Vec2 CharacterEyeFocusController::EyeOffset() const {
    const Vec3 origin = (IsEyeBeingAnimated ? _focusOriginWhenAnimated : _defaultFocusOrigin)->Position();
    const Vec3 target = (IsEyeBeingAnimated ? _focusTargetWhenAnimated : _defaultFocusTarget)->Position();
    // In the head's own space, so turning the head changes the angles. A direction of (1, 0, 2)
    // gives atan2(1, 2), about 0.46 radians sideways.
    const Vec3 direction = glm::inverse(_headTransform->Rotation()) * (origin - target);
    return {std::atan2(direction.x, direction.z), std::atan2(direction.y, direction.z)};
}

Vec2 CharacterEyeFocusController::OffsetLimits() const {
    const bool away = _currentState == FocusState::LookingAway;
    return _focusSettings->TextureOffsetLimit - (away ? _focusSettings->OutOfFocusOffsetDecrease : Vec2(0));
}

void CharacterEyeFocusController::ApplyOffset(Vec2 offset) const {
    // A reference into the renderer's list, so the clone below replaces the asset there.
    Shared<Material>& eyes = _faceRenderer->Materials.at(_focusSettings->EyeMaterialIndex);
    if (eyes->InstanceId() > 0)
        eyes = eyes->Clone(); // Other characters share the asset.
    // Clamped in radians first, then scaled: with a limit of 0.5, 0.7 is held at 0.5 and times 0.1
    // becomes 0.05.
    eyes->SetMainTextureOffset(glm::clamp(offset, -OffsetLimits(), OffsetLimits()) * _textureOffsetMultiplier);
}
VORN_REFLECT(CharacterEyeFocusController, Component) {
    FIELDS(_textureOffsetMultiplier, _headTransform, _defaultFocusOrigin, _defaultFocusTarget);
    FIELDS(_focusOriginWhenAnimated, _focusTargetWhenAnimated, _focusAreaScale, _debugMode);
}

} // namespace VORN::Tarnox
