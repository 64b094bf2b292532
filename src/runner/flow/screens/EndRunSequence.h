#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {
class Animator;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class BaseProgressWidget;
class EndRunCoinWidget;
class LegacyEventLibrary;

/// Counts a run's results up on the end screen, in real time. It only displays: the wallet has them already.
class EndRunSequence final : public Component {
public:
    void Init();
    void StartSequence();
    /// Shows the final numbers, without raising `OnSequenceDone`.
    void SkipToEnd();
    void KillSequence();
    /// Counts on from the coins that were picked up to those with the bonus.
    void ShowBonusCoins();

    Event<> OnSequenceDone;

private:
    VORN_REFLECTED;
    void OnCreate() override;

    // The finished run's results.
    static int Score();
    static int ScoreWithCoins();
    static int CoinsPickedUp();
    static int KeysPickedUp();
    static int CoinsWithBonus();
    static bool HasGivenBonusCoins();

    void ChooseProgressWidget();
    void StartProgressAnimation(float seconds);
    void ShowScore(int score);
    void ShowCoins(int coins);
    float ScoreCountTime(int target) const;
    Tween CountScore(int target, float seconds);
    Tween CountCoins(int target);
    Tween CountKeys(int target);
    /// Both in the time that the coins take.
    Tween CountCoinsAndScore(int coins, int score);

    Ref<EndRunCoinWidget> _endRunCoinWidget;
    Ref<BaseProgressWidget> _seasonHuntProgress; ///< These two may be unset.
    Ref<BaseProgressWidget> _challengeProgress;
    Ref<TextLabel> _scoreValueText;
    Ref<TextLabel> _multiplierText;
    Ref<Animator> _multiplierAnimator;
    bool _splitScoreFromCoinScore = true; ///< The score first, then the coins with what they add to it.
    Ref<TextLabel> _coinValueText;
    Color _coinsColorAfterDoubling{1, 0.921569f, 0.015686f, 1};

    // Seconds. A count takes its minimum plus a time for each whole thousand or hundred, up to its cap.
    float _initialDelay = 0.5f;
    float _multiplierPopDelay = 0.5f;
    float _pauseBetweenCount = 0.5f;
    float _scoreCountTimePerThousand = 0.2f;
    float _minScoreCountTime = 0.5f;
    float _scoreCountTimeCap = 2;
    float _coinCountTimePerHundred = 0.2f;
    float _keysCountTimePerHundred = 0.2f;
    float _minCoinCountTime = 0.5f;
    float _minKeysCounttime = 0.5f;
    float _coinCountTimeCap = 0.2f;
    float _keysCountTimeCap = 0.2f;
    float _bonusCoinDelay = 0.2f;
    float _colorChangeTime = 0.2f;

    Tween _endRunSequence;
    Ref<BaseProgressWidget> _progressWidget;
    Ref<LegacyEventLibrary> _eventLibrary;
    int _currentScore = 0; ///< As displayed.
    int _currentCoins = 0;
};

} // namespace VORN::Tarnox
