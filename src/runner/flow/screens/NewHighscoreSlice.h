#pragma once

#include "engine/animation/Tween.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class MenuCharacter;

/// Celebrates a new high score; a tap closes it after a moment. It also takes a `StateInfoWithCallbacks`.
class NewHighscoreSlice final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

    void ShowTapToContinue();
    /// Ignored until the hint to tap shows.
    void HandleTapToContinue();

private:
    VORN_REFLECTED;
    void HandleCharacterLoaded();

    Ref<TextLabel> _highscoreValueText;
    Ref<TextLabel> _tapToContinueText;
    float _tapToContinueDelay = 3; ///< Real seconds.
    Ref<Transform> _rotatingTransform;
    Vec3 _targetAngle{0};
    Ref<MenuCharacter> _menuCharacter;

    // The character runs in from behind, slowing down.
    Ref<Transform> _characterTranslationRoot;
    float _startZ = -25;
    AnimationCurve _moveEase;
    float _moveTime = 2;
    float _animationSpeedStartValue = 3;
    float _animationSpeedEndValue = 1;
    AnimationCurve _animationSpeedEase;
    float _animationSpeedTime = 2;

    Tween _localMoveTween;
    bool _allowTapToContinue = false;
};

} // namespace VORN::Tarnox
