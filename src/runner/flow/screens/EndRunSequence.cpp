/*
 * Plays the end screen's count-up as one tween sequence on unscaled time: the multiplier pops,
 * score, coins and keys follow, and a last callback tells the coin widget and raises
 * OnSequenceDone. Targets come from the run's session data, while _currentScore and _currentCoins
 * hold what the labels show and are where the score and coin counts start. After Init, either
 * StartSequence plays the count or SkipToEnd writes the final numbers. ShowBonusCoins later puts a
 * shorter count in the same sequence member.
 */
#include "runner/flow/screens/EndRunSequence.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/flow/screens/EndRunCoinWidget.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/widgets/BaseProgressWidget.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

namespace {

// A reference into the live session data, so bonus coins added after the run appear in the next
// read.
const RunSessionData& Run() {
    return AppManagers::CoreRunner().RunSessionData;
}

} // namespace

void EndRunSequence::OnCreate() {
    _eventLibrary = SystemProvider::Instance()->GetSystem<LegacyEventLibrary>();
}

// Writes the numbers last displayed, zero on a new component, and starts no count. An owner of the
// doubler gets the doubled color and the doubler's display at once instead of after the count.
void EndRunSequence::Init() {
    ChooseProgressWidget();
    if (_progressWidget)
        _progressWidget->PrepareProgressAnimation();
    _multiplierText->SetText(Format("x{0}", AppManagers::ScoreMultiplier().BaseMultiplierSum()));
    ShowScore(_currentScore);
    ShowCoins(_currentCoins);
    if (EndRunCoinWidget::OwnsCoinDoubler()) {
        _coinValueText->SetColor(_coinsColorAfterDoubling);
        _endRunCoinWidget->ShowCoinDoubler();
    }
}

void EndRunSequence::StartSequence() {
    ChooseProgressWidget();
    const int score = Score();
    const int coins = CoinsPickedUp();

    // With the split on and 120 coins, the score first counts to Score(); after the pause, coins
    // and score run together to 120 and ScoreWithCoins(). With the split off, that joint count is
    // the first part. Without coins the score counts alone.
    const Tween scorePart = _splitScoreFromCoinScore || coins < 1 ? CountScore(score, ScoreCountTime(score))
                                                                  : CountCoinsAndScore(coins, ScoreWithCoins());
    const Tween coinPart =
        _splitScoreFromCoinScore && coins > 0 ? CountCoinsAndScore(coins, ScoreWithCoins()) : Tween();
    // The progress bar is timed by these two parts alone; neither the pause between them nor the
    // keys count.
    const float countSeconds = scorePart.Duration() + coinPart.Duration();
    if (_progressWidget)
        _progressWidget->PrepareProgressAnimation();

    _endRunSequence = Tween::Sequence(*this)
                          .SetUnscaled()
                          .AppendDelay(_initialDelay)
                          .AppendCallback([this] {
                              _multiplierAnimator->SetTrigger(AnimationConstants::Pop);
                              _eventLibrary->PopMultiplier->Raise();
                          })
                          .AppendDelay(_multiplierPopDelay)
                          .AppendCallback([this, countSeconds] {
                              _multiplierAnimator->SetTrigger(AnimationConstants::Shake);
                              StartProgressAnimation(countSeconds);
                          })
                          .Append(scorePart)
                          .AppendCallback([this] { _multiplierAnimator->SetTrigger(AnimationConstants::Idle); })
                          .AppendDelay(_pauseBetweenCount);
    // Empty when there were no coins or the first part has already counted them.
    if (coinPart)
        _endRunSequence.Append(coinPart);
    if (KeysPickedUp() > 0)
        _endRunSequence.Append(CountKeys(KeysPickedUp()));
    // The coin widget picks its offer before the listeners of OnSequenceDone run.
    _endRunSequence.AppendCallback([this] {
        _endRunCoinWidget->SequenceEnded();
        OnSequenceDone.Raise();
    });
}

void EndRunSequence::SkipToEnd() {
    // The running sequence goes first, or its next step would write over the final numbers.
    KillSequence();
    ChooseProgressWidget();
    ShowScore(ScoreWithCoins());
    ShowCoins(CoinsWithBonus());
    if (HasGivenBonusCoins())
        _coinValueText->SetColor(_coinsColorAfterDoubling);
    // The killed sequence may have been inside a coin count, whose own closing callback would then
    // not raise this.
    _eventLibrary->StopCoinsCountup->Raise();
    if (_progressWidget)
        _progressWidget->ShowProgress();
    // There is no closing callback on this path, so the coin widget is told directly.
    _endRunCoinWidget->SequenceEnded();
}

void EndRunSequence::KillSequence() {
    // Stands in for the Idle step that a killed sequence may not have reached; without it the
    // multiplier could go on shaking.
    _multiplierAnimator->SetTrigger(AnimationConstants::Idle);
    _endRunSequence.Kill();
}

void EndRunSequence::ShowBonusCoins() {
    KillSequence();
    ShowScore(ScoreWithCoins());
    // Must come before CountCoins below, which takes its length from the number on display. With
    // 800 picked up and a target of 1600, the label starts at 800 and the length is based on 8
    // hundreds.
    ShowCoins(CoinsPickedUp());
    _endRunSequence =
        Tween::Sequence(*this)
            .SetUnscaled()
            .AppendDelay(_bonusCoinDelay)
            .Append(CountCoins(CoinsWithBonus()))
            .Join(Tween::Value(*this, _coinValueText->GetColor(), _coinsColorAfterDoubling, _colorChangeTime,
                               [this](Color color) { _coinValueText->SetColor(color); }));
}

int EndRunSequence::Score() {
    return Run().Points.Current.Value();
}
int EndRunSequence::ScoreWithCoins() {
    return Run().EndScore();
}
int EndRunSequence::CoinsPickedUp() {
    return Run().Coins.Current.Value();
}
int EndRunSequence::KeysPickedUp() {
    return Run().AvailableKeysForUse;
}
int EndRunSequence::CoinsWithBonus() {
    return Run().TotalCoins();
}
bool EndRunSequence::HasGivenBonusCoins() {
    return Run().BonusCoins > 0;
}

// A current challenge selects its own bar, otherwise the season hunt's is used. StartSequence and
// SkipToEnd call this again, so the choice follows the challenge current at that time. If the
// chosen bar is unset, the other is still hidden, _progressWidget is null and the callers leave
// the animation out.
void EndRunSequence::ChooseProgressWidget() {
    _progressWidget = AppManagers::Challenges().GetCurrentChallenge() ? _challengeProgress : _seasonHuntProgress;
    for (const Ref<BaseProgressWidget>& widget : {_challengeProgress, _seasonHuntProgress}) {
        if (widget)
            widget->Owner().SetActive(widget == _progressWidget);
    }
}

void EndRunSequence::StartProgressAnimation(float seconds) {
    if (!_progressWidget)
        return;
    // A reward left unclaimed before the run must not hold the bar at the run before: it shows what this run added,
    // and the claim mark pops once the count ends.
    const bool unclaimed = _progressWidget->CurrentProgress && _progressWidget->CurrentProgress->HasUnclaimedReward();
    _progressWidget->AnimateProgress(seconds);
    if (unclaimed)
        Tween::Delay(*this, seconds, [this] { _progressWidget->PlayClaimButtonPopAnimation(); }).SetUnscaled();
}

void EndRunSequence::ShowScore(int score) {
    _currentScore = score;
    _scoreValueText->SetText(LocalizationExtensions::ToFormattedNumber(score));
}

void EndRunSequence::ShowCoins(int coins) {
    _currentCoins = coins;
    _coinValueText->SetText(std::to_string(coins));
}

// Counts whole thousands from the number on display. With the default times, 0 to 4500 gives 4
// thousands and 0.5 + 0.2 * 4 = 1.3 seconds; 0 to 12000 would give 2.9 and is cut to 2.
float EndRunSequence::ScoreCountTime(int target) const {
    const int thousands = (target - _currentScore) / 1000;
    return std::min(_scoreCountTimeCap, _minScoreCountTime + _scoreCountTimePerThousand * thousands);
}

// The start is passed as a getter, not as a number: in the split mode the second score count is
// built before the first has run, so a number taken here would be out of date.
Tween EndRunSequence::CountScore(int target, float seconds) {
    return Tween::To(*this, [this] { return _currentScore; }, [this](int score) { ShowScore(score); }, target, seconds);
}

// The length is fixed when the tween is built, so _currentCoins must hold the starting number by
// then. The start event carries that length, which lets a listener fit its sound to the count.
Tween EndRunSequence::CountCoins(int target) {
    const int hundreds = (target - _currentCoins) / 100;
    const float seconds = std::min(_coinCountTimeCap, _minCoinCountTime + _coinCountTimePerHundred * hundreds);
    return Tween::Sequence(*this)
        .AppendCallback([this, seconds] { _eventLibrary->PlayCoinsCountup->Raise(seconds); })
        .Append(Tween::To(
            *this, [this] { return _currentCoins; }, [this](int coins) { ShowCoins(coins); }, target, seconds))
        .AppendCallback([this] { _eventLibrary->StopCoinsCountup->Raise(); });
}

Tween EndRunSequence::CountKeys(int target) {
    // Keys are only heard.
    const int hundreds = target / 100;
    // Fewer than 100 keys add nothing to the minimum, and the cap is applied last. With no label
    // to change, a plain delay fills the time between the two events.
    const float seconds = std::min(_keysCountTimeCap, _minKeysCounttime + _keysCountTimePerHundred * hundreds);
    return Tween::Sequence(*this)
        .AppendCallback([this, seconds] { _eventLibrary->PlayKeysCountup->Raise(seconds); })
        .AppendDelay(seconds)
        .AppendCallback([this] { _eventLibrary->StopKeysCountup->Raise(); });
}

Tween EndRunSequence::CountCoinsAndScore(int coins, int score) {
    const Tween coinCount = CountCoins(coins);
    // ScoreCountTime has no say here: the score covers its distance, however long, in the length
    // of the coin count.
    const float seconds = coinCount.Duration();
    return Tween::Sequence(*this).Append(coinCount).Join(CountScore(score, seconds));
}

// The sequence, the chosen progress widget, the event library and the displayed numbers are left
// out, as the code sets them at run time.
VORN_REFLECT(EndRunSequence, Component) {
    FIELDS(_endRunCoinWidget, _seasonHuntProgress, _challengeProgress, _scoreValueText, _multiplierText,
           _multiplierAnimator, _splitScoreFromCoinScore, _coinValueText, _coinsColorAfterDoubling);
    FIELDS(_initialDelay, _multiplierPopDelay, _pauseBetweenCount, _scoreCountTimePerThousand, _minScoreCountTime,
           _scoreCountTimeCap, _coinCountTimePerHundred, _keysCountTimePerHundred, _minCoinCountTime, _minKeysCounttime,
           _coinCountTimeCap, _keysCountTimeCap, _bonusCoinDelay, _colorChangeTime);
}

} // namespace VORN::Tarnox
