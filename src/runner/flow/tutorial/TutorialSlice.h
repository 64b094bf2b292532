#pragma once

#include "ui/navigation/Slice.h"

namespace VORN {
class Animation;
}

namespace VORN::Tarnox {

class FadingText;
class TutorialSystem;

/// The tutorial's words over the run, and the hand that shows the double tap.
class TutorialSlice final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

private:
    VORN_REFLECTED;
    static constexpr const char* FreshMovesKey = "ui.tutorial.freshMoves";
    static constexpr const char* DoubleTapForHoverboardKey = "ui.tutorial.doubleTapForHoverboard";
    static constexpr const char* YouRockKey = "ui.tutorial.youRock";

    void ShowFreshMovesText() { ShowPraise(FreshMovesKey); }
    void ShowYouRockText() { ShowPraise(YouRockKey); }
    void ShowPraise(const char* key);
    /// It stays until another text replaces it.
    void ShowDoubleTabText();
    void ShowDoubleTapAnimation();
    void HideDoubleTapAnimation();
    Routine HideAfterClip();

    Ref<FadingText> _text;
    float _displayTime = 2; ///< Real seconds.
    float _fadeTime = 1;
    Ref<Animation> _hoverboardAnimation;
    RoutineId _hideRoutine = 0;
    bool _forceHoverboardInteraction = false; ///< A board ends the lesson's words too.
    Ref<TutorialSystem> _tutorialSystem;
};

} // namespace VORN::Tarnox
