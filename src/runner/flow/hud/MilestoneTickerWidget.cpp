/*
 * Fills one ticker from a milestone provider and follows it until it is replaced or the component
 * is destroyed. Populate drops the former provider, then sets title, score and image from the new
 * one, whose events afterwards drive PopulateScore and Toggle. The number on the label is
 * remembered, so only a changed difference is written.
 */
#include "runner/flow/hud/MilestoneTickerWidget.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/TextAutoSizeHelper.h"

namespace VORN::Tarnox {

// The ticker.

void MilestoneTickerWidget::Populate(Shared<RunVariableMilestoneProvider> provider) {
    // Has to come before the assignment, because it unsubscribes from the provider that is still
    // held.
    CleanUp();
    _provider = std::move(provider);
    if (!_provider)
        return;
    // The title's function keeps its own reference, so it stays valid after CleanUp resets
    // `_provider`.
    const Shared<RunVariableMilestoneProvider> shown = _provider;
    _titleText->SetText([shown] { return shown->GetLocalizedTitle(); });
    const bool showScore = _provider->ShouldShowScore();
    if (_autoSizedScoreText) {
        _autoSizedScoreText->SetVisible(showScore);
        // Without a score to show, the ticker subscribes to neither event, so it is not dimmed
        // either.
        if (showScore) {
            _provider->OnMilestoneUpdated.Add(this, &MilestoneTickerWidget::PopulateScore);
            _provider->OnToggle.Add(this, &MilestoneTickerWidget::Toggle);
            PopulateScore();
        }
    }
    // Comes after the subscriptions, so that an event raised in here would find its handlers.
    _provider->Initialize();
    LoadImage();
}

void MilestoneTickerWidget::PopulateScore() {
    if (!_provider)
        return;
    _currentScore = _provider->GetDifference();
    if (_currentScore == _lastPointsEarned)
        return;
    _lastPointsEarned = _currentScore;
    _scoreStringBuilder = std::to_string(_currentScore);
    if (_autoSizedScoreText)
        _autoSizedScoreText->SetRapidNumberText(_scoreStringBuilder);
}

void MilestoneTickerWidget::LoadImage() {
    ClearImage();
    if (!_provider)
        return;
    const std::string imageId = _provider->GetImageID();
    // The player's picture is used only when there is no image ID; with neither, the icon loader
    // gets the empty ID.
    if (imageId.empty() && _provider->GetPlayer()) {
        _iconLoader->Owner().SetActive(false);
        _profileImageLoader->Owner().SetActive(true);
        _profileImageLoader->SetData(_provider->GetPlayer(), true);
    } else {
        _profileImageLoader->Owner().SetActive(false);
        _iconLoader->Owner().SetActive(true);
        _iconLoader->Request(imageId, nullptr);
    }
    if (_milestoneColorReceiver) {
        if (const Shared<UIColorSchema> schema = _provider->GetSchema())
            _milestoneColorReceiver->ApplySchemaObject(schema);
        else
            _milestoneColorReceiver->ApplyDefaultColors();
    }
}

void MilestoneTickerWidget::ClearImage() {
    if (_profileImageLoader)
        _profileImageLoader->ReleaseImageLoad();
    if (_iconLoader)
        _iconLoader->Clear();
}

void MilestoneTickerWidget::CleanUp() {
    ClearImage();
    if (_titleText) {
        _titleText->Clean();
        _titleText->SetTextDirectly({});
    }
    if (_provider) {
        _provider->OnMilestoneUpdated.RemoveAll(this);
        _provider->OnToggle.RemoveAll(this);
    }
    _provider = nullptr;
    // Lets the next provider's first difference be written even if it equals the last one shown.
    _lastPointsEarned = -1;
}

// Without a canvas group there is no alpha to fade, so the whole object is switched, and
// AnimateAlpha then only kills the old tween.
void MilestoneTickerWidget::Toggle(bool active) {
    if (!_canvasGroup)
        Owner().SetActive(active);
    AnimateAlpha(active ? 1.0f : _fadeAlpha);
}

void MilestoneTickerWidget::AnimateAlpha(float target) {
    _currentTween.Kill();
    if (!_canvasGroup)
        return;
    const Ref<CanvasGroup> group = _canvasGroup;
    // Starts from the present alpha, so a change in mid-fade does not jump: if reactivated at 0.7,
    // it rises from 0.7 to 1.
    _currentTween = Tween::To(
                        *this, [group] { return group->Alpha; }, [group](float alpha) { group->Alpha = alpha; }, target,
                        _fadeDuration)
                        .SetEase(_fadeCurve)
                        .SetUnscaled();
}

VORN_REFLECT(MilestoneTickerWidget, Component) {
    FIELDS(_titleText, _autoSizedScoreText, _milestoneColorReceiver, _profileImageLoader, _iconLoader, _canvasGroup,
           _fadeCurve, _fadeDuration, _fadeAlpha);
}

} // namespace VORN::Tarnox
