#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "meta/crew/model/CharacterBlinkController.h"
#include "meta/crew/model/EyeFocusSettings.h"

namespace VORN {

class SkinnedMeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterGraphics;

/// Slides the eye texture so that the eyes follow a wandering point, and glance away when it is out of their range.
class CharacterEyeFocusController final : public Component {
public:
    enum class FocusState { LookingAway, LookingAtFocusPoint };

    /// Null is ignored.
    void AssignMeshRenderer(SkinnedMeshRenderer* faceRenderer);
    void AssignScreenFocusPoint(Transform& focusPoint);
    /// Without settings it does nothing.
    void Initialize(const CharacterGraphics& graphics, std::optional<EyeFocusSettings> settings);
    void EnableEyeFocusIfValid();

    bool IsEyeBeingAnimated = false; ///< A clip aims the eyes.

private:
    VORN_REFLECTED;

    void Update() override;
    void ShiftFocusPoint();
    /// Radians, sideways and up.
    Vec2 EyeOffset() const;
    Vec2 OffsetLimits() const;
    void ApplyOffset(Vec2 offset) const;

    Vec2 _textureOffsetMultiplier{0.1f};
    Ref<Transform> _headTransform;
    Ref<Transform> _defaultFocusOrigin;
    Ref<Transform> _focusOriginWhenAnimated;
    Ref<Transform> _focusTargetWhenAnimated;
    Vec2 _focusAreaScale{1};
    bool _debugMode = false; ///< The point stays where it is put, and the eyes never look away.
    Ref<Transform> _defaultFocusTarget;

    Ref<CharacterBlinkController> _blinkController;
    Ref<SkinnedMeshRenderer> _faceRenderer;
    std::optional<EyeFocusSettings> _focusSettings;
    FocusState _currentState = FocusState::LookingAtFocusPoint;
    float _focusShiftTimer = 0;
    float _focusShiftWaitTime = 0;
    Vec3 _originalFocusPosition;
};

} // namespace VORN::Tarnox
