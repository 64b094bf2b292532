/*
 * Plays a short banner that names the score still needed for a challenge's next locked tier, and
 * hides the challenge's ticker meanwhile. Initialize resolves the text, icon and colours and sets
 * `_loaded`; UpdateVisuals plays only with that flag set, so it has to come later. `_tickerHidden`
 * marks a ticker that is owed its return: HideIconSequence gives it back midway through the
 * sequence, or RestoreTicker does when the banner is cut short.
 */
#include "runner/flow/hud/ChallengeObjectiveBanner.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "runner/flow/hud/MilestoneWidgetController.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void ChallengeObjectiveBanner::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    _challengeInstance = challengeInstance;
    // Cleared first, so each early return below leaves a banner that UpdateVisuals keeps hidden.
    _loaded = false;
    _uiData =
        challengeInstance ? AppManagers::Challenges().GetChallengeUIData(challengeInstance->ChallengeID) : nullptr;
    if (!challengeInstance)
        return;
    const Shared<RewardTierData> next = challengeInstance->GetNextLockedRewardTier();
    if (!next)
        return; // every tier reached: nothing left to name
    const std::string text = GetLabelText(*challengeInstance, next->RequiredScore);
    if (text.empty())
        return;
    if (_iconLoader && _uiData && !_uiData->Icon.empty())
        _iconLoader->Request(_uiData->Icon, nullptr);
    // The label gets a function, not the finished string, so each evaluation counts from the
    // challenge's score at that time; the tier's score is captured by value and stays fixed.
    if (_tipText)
        _tipText->SetText([this, score = next->RequiredScore] {
            return _challengeInstance ? GetLabelText(*_challengeInstance, score) : std::string();
        });
    LoadSchema(_uiData ? _uiData->HeaderColorSchema : std::string());
    _loaded = true;
}

void ChallengeObjectiveBanner::PickMilestoneWidget(std::span<const Ref<MilestoneWidgetController>> slots) {
    if (!_challengeInstance)
        return;
    const Shared<MilestoneDisplayData> display =
        AppManagers::Challenges().GetMilestoneDisplayData(_challengeInstance->ChallengeID);
    const std::string group = display ? display->GroupId : std::string(MilestoneDisplayData::DefaultMilestoneGroupId);
    // The loop does not stop at a match: if several slots share the group, the last one wins.
    // Without a match the widget assigned before stays.
    for (const Ref<MilestoneWidgetController>& slot : slots)
        if (slot && slot->GroupId() == group)
            MilestoneWidget = slot;
}

// A key from the UI data wins over the two chosen by behaviour, so `_uiData` has to be set before
// this is called.
std::string ChallengeObjectiveBanner::GetLabelText(const ChallengeInstanceData& currentChallenge, int64_t score) const {
    std::string key;
    if (_uiData && !_uiData->ObjectiveBannerKey.empty())
        key = _uiData->ObjectiveBannerKey;
    else if (currentChallenge.SuccessBehaviour == ChallengeSuccessBehaviour::Sum)
        key = _scoreKey;
    else if (currentChallenge.SuccessBehaviour == ChallengeSuccessBehaviour::SingleRun)
        key = _scoreKeySingleRun;
    if (key.empty())
        return {};
    const LocalizationManager& texts = AppManagers::Localization();
    const int64_t target = GetTargetScore(currentChallenge, score);
    return texts.FormatPlural(key, target, texts.FormatNumber(target));
}

// For a sum only the rest counts: a tier at 500 with 320 scored gives 180, while 500 or more
// scored logs an error and gives 0. For a single run the tier's full score stands, whatever the
// current score.
int64_t ChallengeObjectiveBanner::GetTargetScore(const ChallengeInstanceData& currentChallenge, int64_t score) {
    switch (currentChallenge.SuccessBehaviour) {
    case ChallengeSuccessBehaviour::SingleRun: return score;
    case ChallengeSuccessBehaviour::Sum:
        if (const int64_t left = score - currentChallenge.CurrentScore; left > 0)
            return left;
        AppLegacyLoggers::Instance().UI.Error(
            "We're past the last tier's score! The Objective banner shouldn't appear");
        return 0;
    }
    return 0;
}

void ChallengeObjectiveBanner::LoadSchema(const std::string& schemaId) {
    if (!_colorReceiver)
        return;
    if (schemaId.empty())
        _colorReceiver->ApplyDefaultColors();
    else
        _colorReceiver->ApplySchema(schemaId);
}

void ChallengeObjectiveBanner::UpdateVisuals(bool showElements) {
    // A replay must not compete with the old sequence, and a ticker still hidden is brought back
    // before it may be hidden again.
    _sequence.Kill();
    RestoreTicker();
    const bool show = _challengeInstance && _loaded && showElements;
    Owner().SetActive(show);
    if (!show)
        return;
    if (MilestoneWidget) {
        MilestoneWidget->Hide();
        _tickerHidden = true;
    }
    Transform& transform = GetRectTransform();
    transform.SetLocalScale(Vec3(_fromScale));
    SetAlpha(_canvasGroup, 0);
    // A finished sequence leaves the text at alpha 0 and the icon at scale 0, so both are reset.
    SetAlpha(_textCanvasGroup, 1);
    if (_iconLoader)
        _iconLoader->GetRectTransform().SetLocalScale(Vec3(1));
    // With the default durations the banner is grown in at 0.5 s, hands over at 2.5 s, and is
    // faded out and deactivated at 3.5 s.
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::Scale(transform, Vec3(1), _fadeInDuration))
                    .Join(Tween::Value(*this, 0.0f, 1.0f, _fadeInDuration,
                                       [this](float alpha) { SetAlpha(_canvasGroup, alpha); }))
                    .AppendDelay(_waitSeconds)
                    .AppendCallback([this] { HideIconSequence(); })
                    .Append(Tween::Value(*this, 1.0f, 0.0f, _fadeOutDuration,
                                         [this](float alpha) { SetAlpha(_textCanvasGroup, alpha); }))
                    .OnComplete([this] { Owner().SetActive(false); })
                    .SetUnscaled();
}

void ChallengeObjectiveBanner::HideIconSequence() {
    if (_iconLoader)
        Tween::Scale(_iconLoader->GetRectTransform(), Vec3(0), _iconScaleDuration)
            .SetEase(_iconScaleCurve)
            .SetUnscaled();
    if (!MilestoneWidget || !_tickerHidden)
        return;
    // Cleared before the delay starts, so a later RestoreTicker does not bring the ticker back a
    // second time.
    _tickerHidden = false;
    const Ref<MilestoneWidgetController> ticker = MilestoneWidget;
    // Runs on the ticker with its own reference and outside `_sequence`, so killing the banner's
    // sequence does not cancel the handover.
    Tween::Delay(*ticker, _waitToShowTickerSeconds, [ticker] {
        if (ticker)
            ticker->Show();
    }).SetUnscaled();
}

void ChallengeObjectiveBanner::RestoreTicker() {
    if (!std::exchange(_tickerHidden, false) || !MilestoneWidget)
        return;
    // Complete jumps to the end of the growing in, so the ticker is back at once.
    MilestoneWidget->Show().Complete();
}

void ChallengeObjectiveBanner::OnDisable() {
    // Cut short (the run paused, the screen closed): the ticker must not stay shrunk.
    _sequence.Kill();
    RestoreTicker();
}

void ChallengeObjectiveBanner::SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group)
        group->Alpha = alpha;
}

VORN_REFLECT(ChallengeObjectiveBanner, Component) {
    FIELDS(_tipText, _canvasGroup, _textCanvasGroup, _iconLoader, _colorReceiver, _scoreKey, _scoreKeySingleRun,
           _fadeInDuration, _fadeOutDuration, _fromScale, _waitSeconds, _iconScaleCurve, _waitToShowTickerSeconds,
           _iconScaleDuration);
}

} // namespace VORN::Tarnox
