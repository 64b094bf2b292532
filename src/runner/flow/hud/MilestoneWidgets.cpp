/*
 * Shows milestones during a run in three layers: a ticker that draws one provider, a slot that
 * picks the provider, and a layout that stacks the slots. The slot passes its group's next
 * provider to Populate; the provider's events then refresh the score and dim the ticker, while its
 * reached event sends the slot on to the next one. Ticker and slot subscribe to the provider
 * separately, so each CleanUp removes its own handlers. The layout reads the slots' Hidden flags.
 */
#include "runner/flow/hud/MilestoneWidgets.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/Milestone.h"
#include "records/run/RunStatus.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/Localized.h"
#include "ui/text/TextWidgets.h"

namespace VORN::Tarnox {

// The ticker.

void MilestoneTickerWidget::Populate(Shared<RunVariableMilestoneProvider> provider) {
    // The provider is taken by value, so this call can drop _provider even when the caller passed
    // this ticker's own Provider().
    CleanUp();
    _provider = std::move(provider);
    if (!_provider)
        return;
    // The title callback holds its own reference, since CleanUp sets _provider to null.
    const Shared<RunVariableMilestoneProvider> shown = _provider;
    _titleText->SetText([shown] { return shown->GetLocalizedTitle(); });
    const bool showScore = _provider->ShouldShowScore();
    if (_autoSizedScoreText) {
        _autoSizedScoreText->SetVisible(showScore);
        if (showScore) {
            // Score and dimming go together: without a score label, or with a provider that shows
            // no score, neither event is followed. Subscribing before Initialize means that an
            // update raised from inside it would already arrive.
            _provider->OnMilestoneUpdated.Add(this, &MilestoneTickerWidget::PopulateScore);
            _provider->OnToggle.Add(this, &MilestoneTickerWidget::Toggle);
            PopulateScore();
        }
    }
    _provider->Initialize();
    LoadImage();
}

void MilestoneTickerWidget::PopulateScore() {
    if (!_provider)
        return;
    _currentScore = _provider->GetDifference();
    // Updates that leave the difference unchanged skip the text work: for 120, 120, 119 the label
    // is written twice. CleanUp sets the last value to -1, so a new provider that starts at the
    // old one's number is written again.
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
    // An image id wins even if a player is set; with neither, the icon loader gets the empty id.
    // The two loaders' objects are switched in opposite ways so that one picture shows at a time.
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

// Clears both loaders, whichever was in use, since the next milestone may need the other one.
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
    _lastPointsEarned = -1;
}

// Without a canvas group the whole object is switched on or off and AnimateAlpha changes nothing;
// with one the object stays active and fades to 1 or to _fadeAlpha.
void MilestoneTickerWidget::Toggle(bool active) {
    if (!_canvasGroup)
        Owner().SetActive(active);
    AnimateAlpha(active ? 1.0f : _fadeAlpha);
}

void MilestoneTickerWidget::AnimateAlpha(float target) {
    // Two fades must not write the same alpha. The new one starts from the current value, so a
    // ticker switched back on at 0.7 rises from 0.7 without a jump.
    _currentTween.Kill();
    if (!_canvasGroup)
        return;
    const Ref<CanvasGroup> group = _canvasGroup;
    _currentTween = Tween::To(
                        *this, [group] { return group->Alpha; }, [group](float alpha) { group->Alpha = alpha; }, target,
                        _fadeDuration)
                        .SetEase(_fadeCurve)
                        .SetUnscaled();
}

// The slot.

void MilestoneWidgetController::Start() {
    _startPos = _milestoneWidget->GetRectTransform().AnchoredPosition();
    AppManagers::Run().OnRunStarted.Add(this, &MilestoneWidgetController::UpdateNextMilestone);
    UpdateNextMilestone();
}

void MilestoneWidgetController::UpdateNextMilestone() {
    // Resets Hidden, the old subscription and the old tween for each path below, so the coin and
    // empty paths have nothing more to hide.
    CleanUp();
    const Shared<RunVariableMilestoneProvider> next =
        AppManagers::CoreRunner().GetNextMilestone(_groupId).As<RunVariableMilestoneProvider>();
    // A null provider fails this test and the one below, which leaves the slot hidden until a run
    // starts or UpdateNextMilestone is called again.
    if (next && next->Data()->MilestoneType != MilestoneType::CoinsMilestone) {
        _currentProvider = next;
        next->OnMilestoneReached.Add(this, &MilestoneWidgetController::HandleMilestoneCompleted);
        _milestoneWidget->Owner().SetActive(true);
        _milestoneWidget->Populate(next);
        SetAlpha(1);
        RectTransform& rect = _milestoneWidget->GetRectTransform();
        const float fromX = rect.AnchoredPosition().x;
        _tween = Tween::Value(*this, fromX, _startPos.x, _showDuration, [&rect](float x) {
                     rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                 }).SetUnscaled();
        Hidden = false;
        return;
    }
    if (next) {
        _currentProvider = next;
        next->OnMilestoneReached.Add(this, &MilestoneWidgetController::HandleMilestoneCompletedImmediate);
    }
    OnVisibleStateChanged.Raise();
}

void MilestoneWidgetController::CleanUp() {
    Hidden = true;
    _tween.Kill();
    if (_currentProvider)
        _currentProvider->OnMilestoneReached.RemoveAll(this);
    _currentProvider = nullptr;
    if (_milestoneWidget) {
        _milestoneWidget->CleanUp();
        _milestoneWidget->Owner().SetActive(false);
    }
}

void MilestoneWidgetController::HandleMilestoneCompleted(const Shared<Milestone>& /*milestone*/) {
    RectTransform& rect = _milestoneWidget->GetRectTransform();
    const Vec2 from = rect.AnchoredPosition();
    _tween.Kill();
    // Slide and fade run side by side and the callback follows both. With the defaults y reaches
    // -570 in 0.75 seconds, then the faded ticker jumps to x 420, from where the next milestone
    // slides in.
    _tween = Tween::Sequence(*this)
                 .Append(Tween::Value(*this, from.y, _hideEndY, _hideDuration,
                                      [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }))
                 .Join(Tween::Value(*this, 1.0f, 0.0f, _hideDuration, [this](float alpha) { SetAlpha(alpha); }))
                 .AppendCallback([this, &rect] {
                     rect.SetAnchoredPosition({_showStartX, _startPos.y});
                     UpdateNextMilestone();
                 })
                 .SetUnscaled();
}

void MilestoneWidgetController::HandleMilestoneCompletedImmediate(const Shared<Milestone>& /*milestone*/) {
    OnVisibleStateChanged.Raise();
    UpdateNextMilestone();
}

Tween MilestoneWidgetController::Show() {
    Transform& transform = _milestoneWidget->GetRectTransform();
    // Alpha and scale are set at once, so the ticker does not stand at full size before the
    // tween's first step.
    SetAlpha(0);
    transform.SetLocalScale(Vec3(_bannerShowStartScale));
    return Tween::Sequence(*this)
        .Append(Tween::Value(*this, 0.0f, 1.0f, _bannerShowDuration, [this](float alpha) { SetAlpha(alpha); })
                    .SetEase(_bannerShowAlphaCurve))
        .Join(Tween::Scale(transform, Vec3(1), _bannerShowDuration).SetEase(_bannerShowScaleCurve))
        .SetUnscaled();
}

void MilestoneWidgetController::Hide() {
    _milestoneWidget->GetRectTransform().SetLocalScale(Vec3(0));
}

void MilestoneWidgetController::SetAlpha(float alpha) {
    if (_canvasGroup)
        _canvasGroup->Alpha = alpha;
}

// The layout.

void MilestoneWidgetsLayout::OnCreate() {
    for (const Ref<MilestoneWidgetController>& widget : _widgets)
        if (widget)
            widget->OnVisibleStateChanged.Add(this, &MilestoneWidgetsLayout::HandleVisibleStateChanged);
    ReadjustPositions();
}

void MilestoneWidgetsLayout::ReadjustPositions() {
    int shown = 0;
    // A hidden slot takes no place and keeps its old position: with the middle one of three hidden
    // and a spacing of 100, the others get the offsets 0 and 100.
    for (const Ref<MilestoneWidgetController>& widget : _widgets)
        if (widget && !widget->Hidden)
            widget->GetRectTransform().SetAnchoredPosition(_topPosition +
                                                           Vec2(0, _ySpacing * static_cast<float>(shown++)));
}

void MilestoneWidgetsLayout::FillValuesFromPositions() {
    if (_widgets.empty() || !_widgets[0])
        return;
    _topPosition = _widgets[0]->GetRectTransform().AnchoredPosition();
    // With the first slot at y -40 and the second at -140 the spacing becomes -100. Without a
    // second slot the old spacing stays.
    if (_widgets.size() >= 2 && _widgets[1])
        _ySpacing = _widgets[1]->GetRectTransform().AnchoredPosition().y - _topPosition.y;
}

VORN_REFLECT(MilestoneTickerWidget, Component) {
    FIELDS(_titleText, _autoSizedScoreText, _milestoneColorReceiver, _profileImageLoader, _iconLoader, _canvasGroup,
           _fadeCurve, _fadeDuration, _fadeAlpha);
}

VORN_REFLECT(MilestoneWidgetController, Component) {
    FIELDS(_groupId, _milestoneWidget, _canvasGroup, _hideDuration, _hideEndY, _showDuration, _showStartX,
           _bannerShowDuration, _bannerShowStartScale, _bannerShowAlphaCurve, _bannerShowScaleCurve);
}

VORN_REFLECT(MilestoneWidgetsLayout, Component) {
    FIELDS(_widgets, _ySpacing, _topPosition);
    METHODS(FillValuesFromPositions);
}

} // namespace VORN::Tarnox
