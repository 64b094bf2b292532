#include "meta/challenges/widgets/NextStageWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// `curve` at `t` of its span; linear when it is empty.
float Ease(const AnimationCurve& curve, float t) {
    return curve.IsEmpty() ? t : curve.EvaluateNormalized(t);
}
} // namespace

// NextStageWidget

void NextStageWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance, std::function<void()> onSkipStage) {
    _challengeInstance = std::move(challengeInstance);
    _onSkipStage = std::move(onSkipStage);
    if (_animating)
        return; // the stage just opened is still flying off; it hides the widget when it lands
    RemoveSkipHandlers();
    _skipPending = false;
    _skipPrice.reset();
    SetActive(_completed, false);
    SetActive(_gated, false);
    if (_nextStageIndicator)
        _nextStageIndicator->Owner().SetActive(false);
    if (!_challengeInstance)
        return Owner().SetActive(false);
    const ChallengeInstanceData& challenge = *_challengeInstance;
    if (challenge.IsCompleteAndClaimed())
        return SetActive(_completed, true);
    // Mended: in the last stage there is no next one to announce, count down to or sell; moving on would fail.
    if (challenge.LastSeenGroupId >= challenge.GetHighestGroupId())
        return Owner().SetActive(false);
    const DateTime now = AppCore::Time().ClientLocalTime();
    _timeSpan = challenge.GetNextGroupRemainingTime(now);
    _endTime = now + _timeSpan;
    if (_timeSpan.TotalSeconds() <= 0)
        return OpenNextStage();
    SetActive(_gated, true);
    Draw();
}

void NextStageWidget::Draw() {
    const ChallengeInstanceData& challenge = *_challengeInstance;
    const int nextStage = challenge.LastSeenGroupId + 2;
    const int lastStage = challenge.GetHighestGroupId() + 1;
    if (_timeIndicator)
        _timeIndicator->SetTargetTime(_endTime);
    if (_stageLabel)
        _stageLabel->SetText([nextStage] { return Texts().FormatString(StageKey, nextStage); });
    if (_label)
        _label->SetText([nextStage, lastStage] { return Texts().FormatString(StageReadyKey, nextStage, lastStage); });

    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    const Shared<Currency> currency = data ? data->Common.SkipStageCurrency : nullptr;
    const Shared<CurrencyConversionData> curve = data ? data->Common.SkipStageConfiguration : nullptr;
    if (!currency || !curve) {
        // Mended: without a price in the game data the countdown shows alone.
        AppLegacyLoggers::Instance().Meta.Warning(
            "The challenges' game data sets no skipStageCurrency or skipStageConfiguration: a stage cannot be opened "
            "early");
        if (_skipButton)
            _skipButton->Owner().SetActive(false);
        return;
    }
    // Fixed from the time left as the widget is drawn.
    _skipPrice = Currency(currency->CurrencyType, curve->Convert(_timeSpan.TotalSeconds()));
    if (_priceDisplay)
        _priceDisplay->SetPrice(*_skipPrice, false);
    if (_skipButton)
        _skipButton->Owner().SetActive(true);
    AddSkipHandler();
}

void NextStageWidget::AddSkipHandler() {
    RemoveSkipHandlers(); // never twice
    if (_skipButton)
        _skipButton->OnClick.Add(this, &NextStageWidget::HandleSkip);
}

void NextStageWidget::Update() {
    _skipPending = false; // a tap is answered within its frame; the shortage screen then covers the button
    if (_timeIndicator && _gated && _gated->ActiveSelf())
        _timeIndicator->SetTargetTime(_endTime);
}

void NextStageWidget::OnEnable() {
    // Back from a screen that covered it, the offer stands as it was drawn.
    if (_skipPrice && !_animating && _gated && _gated->ActiveSelf())
        AddSkipHandler();
}

void NextStageWidget::OnDisable() {
    RemoveSkipHandlers();
    if (std::exchange(_animating, false))
        _animation.Kill();
}

void NextStageWidget::RemoveSkipHandlers() {
    if (_skipButton)
        _skipButton->OnClick.RemoveAll(this);
}

void NextStageWidget::HandleSkip() {
    // A second tap before the first is answered (in the same frame, say) pays nothing.
    if (_skipPending || _animating || !_skipPrice || !_challengeInstance)
        return;
    _skipPending = true;
    _paidStage = _challengeInstance->LastSeenGroupId + 2; // named before the payment moves the challenge on
    // The stage opens with the charge; the answer then shows it opening.
    AppManagers::Challenges().SkipStage(
        New<Currency>(*_skipPrice), Delegate<PurchaseEventData>(this, &NextStageWidget::HandleSkipResult),
        _challengeInstance, {.Show = true, .Closed = Delegate<bool>(this, &NextStageWidget::HandleShortageClosed)});
}

void NextStageWidget::HandleSkipResult(const PurchaseEventData& result) {
    switch (result.Status) {
    case PurchaseStatus::Success: {
        SetActive(_gated, false);
        RemoveSkipHandlers();
        FlyStageOff(_paidStage);
        const std::function<void()> onSkipStage = _onSkipStage; // it may initialize this widget again
        if (onSkipStage)
            onSkipStage();
        return;
    }
    // A short wallet: the payment has offered what is missing. A challenge gone or with no stage to open: nothing
    // was charged, and there is nothing to show.
    default: return;
    }
}

void NextStageWidget::HandleShortageClosed() {
    AppManagers::Shop().DismissShortfallOffer(true);
}

void NextStageWidget::OpenNextStage() {
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    FlyStageOff(challenge->LastSeenGroupId + 2);            // named before the challenge moves on
    const std::function<void()> onSkipStage = _onSkipStage; // it may initialize this widget again
    if (AppManagers::Challenges().IncreaseChallengeGroup(*challenge) && onSkipStage)
        onSkipStage();
}

void NextStageWidget::FlyStageOff(int nextStage) {
    _animating = true;
    _animation.Kill();
    if (_nextStageIndicator) {
        Transform& indicator = _nextStageIndicator->GetTransform();
        if (!std::exchange(_indicatorHomeKnown, true))
            _indicatorHome = indicator.LocalPosition();
        indicator.SetLocalPosition(_indicatorHome);
        _nextStageIndicator->Alpha = 1;
        _nextStageIndicator->Owner().SetActive(true);
        if (_nextStageIndicatorLabel)
            _nextStageIndicatorLabel->SetText([nextStage] { return Texts().FormatString(StageKey, nextStage); });
    }
    const Vec3 from = _nextStageIndicator ? _nextStageIndicator->GetTransform().Position() : Vec3();
    const Vec3 to = _animationTarget ? _animationTarget->GetTransform().Position() : from;
    const auto fly = [this, from, to](float t) {
        if (!_nextStageIndicator)
            return;
        const float moved = Ease(_moveAnimationCurve, t);
        _nextStageIndicator->GetTransform().SetPosition(from + (to - from) * moved);
        _nextStageIndicator->Alpha = std::clamp(1 - Ease(_fadeAnimationCurve, t), 0.f, 1.f);
    };
    _animation = Tween::Sequence(*this)
                     .AppendDelay(std::max(_animationDelay, 0.f))
                     .Append(Tween::Progress(*this, std::max(_animationLength, 0.f), fly))
                     .OnComplete([this] { Deactivate(true); })
                     .SetUnscaled();
}

void NextStageWidget::Deactivate(bool fromAnimation) {
    if (!fromAnimation && _animating)
        return;
    _animating = false;
    if (!fromAnimation)
        _animation.Kill();
    if (_nextStageIndicator) {
        _nextStageIndicator->Owner().SetActive(false);
        if (_indicatorHomeKnown)
            _nextStageIndicator->GetTransform().SetLocalPosition(_indicatorHome);
    }
    Owner().SetActive(false);
}

VORN_REFLECT(NextStageWidget, Component) {
    FIELDS(_completed, _gated, _nextStageIndicator, _nextStageIndicatorLabel, _skipButton, _priceDisplay, _label,
           _stageLabel, _timeIndicator, _animationTarget, _animationLength, _animationDelay, _moveAnimationCurve,
           _fadeAnimationCurve);
}

} // namespace VORN::Tarnox
