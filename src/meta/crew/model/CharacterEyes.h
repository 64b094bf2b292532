#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace VORN {
class SkinnedMeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class BlendShapeListener;
class CharacterGraphics;

/// Times are seconds.
struct EyeBlinkSettings {
    bool Enable = true;
    float BlinkDuration = 0.15f;
    float MinTimeBetweenBlinks = 0.4f;
    float MaxTimeBetweenBlinks = 5.7f;
};

struct EyeFocusSettings {
    bool Enable = true;
    int EyeMaterialIndex = 0;
    Vec2 FocusAreaSize{25, 20};          ///< How far the focus point wanders.
    Vec2 TextureOffsetLimit{0.5f};       ///< Radians; beyond it the eyes look away,
    Vec2 OutOfFocusOffsetDecrease{0.1f}; ///< until the point has come back by this much.
    float MaxTimeBetweenShifts = 1;
    float MinTimeBetweenShifts = 0.1f;
};

/// How one character's eyes behave.
class CharacterEyesConfig final : public DataAsset {
public:
    void ApplyToCharacter(CharacterGraphics& graphics) const;

private:
    VORN_REFLECTED;

    bool _forceResetSettings = false;
    EyeBlinkSettings _blinkSettings;
    EyeFocusSettings _focusSettings;
};

/// Shuts the eyes now and then, by a blend shape of the face.
class CharacterBlinkController final : public Component {
public:
    /// Null is ignored.
    void AssignMeshRenderer(SkinnedMeshRenderer* faceRenderer);
    void AssignHeadBlendShapeListener(Ref<BlendShapeListener> listener) { _headBlendShapeListener = listener; }
    /// Without settings it never blinks.
    void Initialize(std::optional<EyeBlinkSettings> settings);
    void EnableBlinkIfValid();
    void DisableBlink();
    /// With the next frame.
    void Blink();
    void ToggleBlink();

    bool IsEyeBeingAnimated = false; ///< A clip has the eyes; blinking stands back.

private:
    VORN_REFLECTED;

    void Update() override;
    void RestartWait();

    int _blinkBlendShapeIndex = 0;
    float _closedEyeValue = 100;
    float _openEyeValue = 0;

    Ref<SkinnedMeshRenderer> _faceRenderer;
    Ref<BlendShapeListener> _headBlendShapeListener;
    std::optional<EyeBlinkSettings> _blinkSettings;
    float _blinkTimer = 0;
    float _blinkWaitTime = 0;
    bool _isBlinking = false;
};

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
