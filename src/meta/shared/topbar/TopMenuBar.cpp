/*
 * Switches the strip on and off, keeps its listeners matched to that, and shows the parts asked
 * for. Show subscribes when the bar becomes active; Hide removes the same listeners and answers
 * the callbacks still waiting. The last request is kept in _currentElements and ApplyElements
 * turns it into active groups, so a temporary wish for event coins can be laid over it and taken
 * back. Multiplier gains go through PlayFlyToAnimation, which gathers callbacks until
 * FinishFlyToAnimations pops the counter, rewrites its text and calls them.
 */
#include "meta/shared/topbar/TopMenuBar.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/topbar/EventCoinsBar.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/run/RunStatus.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {
namespace {

// Looked up afresh on each use; Show and Hide both go through here, so the listener is removed
// from the channel it was added to.
EventChannel& PopChannel() {
    return *SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->PopMultiplier;
}

} // namespace

void TopMenuBar::Show(TopBarElementsVisibility elementsVisibility) {
    // A bar already showing has its listeners; going on would add them a second time.
    if (Owner().ActiveInHierarchy())
        return Refresh(elementsVisibility);
    Owner().SetActive(true);
    RefreshMultiplier();

    PopChannel().AddListener(this, &TopMenuBar::PopMultiplier);
    _eventCoinsMiniBar->Init();
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(this, &TopMenuBar::PlayFlyToAnimation);
    AppManagers::Run().RunMultiplier->OnReset.Add(this, &TopMenuBar::RefreshMultiplier);
    AppManagers::Profiles().OnProfileMerged.Add(this, &TopMenuBar::RefreshMultiplier);
    AppManagers::ScoreMultiplier().OnSelectedCharacterChanged.Add(this, &TopMenuBar::RefreshMultiplier);

    _currentElements = elementsVisibility;
    ApplyElements();
}

void TopMenuBar::Refresh(TopBarElementsVisibility elementsVisibility) {
    // Only a positive amount starts an animation. It is started before ApplyElements but waits for
    // the end of the frame, so it meets the groups as they are set below.
    if (const auto [amount, type] = AppManagers::ScoreMultiplier().GetAndResetTemporaryBonus(); amount > 0)
        StartRoutine(PlayAtEndOfFrame(type, amount));
    _currentElements = elementsVisibility;
    ApplyElements();
}

void TopMenuBar::Hide() {
    if (!Owner().ActiveInHierarchy())
        return;
    PopChannel().RemoveListeners(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(this);
    AppManagers::Run().RunMultiplier->OnReset.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnSelectedCharacterChanged.RemoveAll(this);
    Owner().SetActive(false);
    // Comes last because a callback may call Show again: it then finds the bar inactive and
    // subscribes in full, and no line here removes those new listeners.
    if (!_flyToCallbacks.empty())
        FinishFlyToAnimations();
}

// Cameras get consecutive depths in list order: with three cameras and a first depth of 10 they
// get 10, 11 and 12, so the caller must leave CameraCount() depths free.
void TopMenuBar::SetRenderingDepth(int firstCameraDepth) {
    for (const Ref<Camera>& camera : _cameras)
        camera->Depth = firstCameraDepth++;
}

void TopMenuBar::ApplyElements() {
    using enum TopBarElementsVisibility;
    _currenciesGroup->SetActive(HasFlag(_currentElements, ShowCurrencies));
    _multiplierGroup->SetActive(HasFlag(_currentElements, ShowMultiplier));
    _settingGroup->SetActive(HasFlag(_currentElements, ShowSettings));
    // The class name is needed: the using enum above brings in an enumerator also called
    // ShowEventCoins, which hides the method inside this function.
    TopMenuBar::ShowEventCoins(HasFlag(_currentElements, ShowEventCoins) || _temporaryShowEventCoins);
}

void TopMenuBar::ShowEventCoins(bool show) {
    if (show)
        _eventCoinsMiniBar->ShowImmediate();
    else
        _eventCoinsMiniBar->Hide();
}

void TopMenuBar::ShowEventCoinsTemporary(bool show, bool immediate) {
    if (immediate) {
        _temporaryShowEventCoins = show;
        ApplyElements();
    } else {
        // Leaves _temporaryShowEventCoins alone, so the next ApplyElements puts the counter back
        // to what the view and the last immediate request say.
        _eventCoinsMiniBar->UpdateVisibility(show);
    }
}

void TopMenuBar::ShowMultiplierTip() {
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::ScoreMultiplier, _multiplierGroup->GetTransform(),
                                             *_tooltipRoot, New<TooltipData>());
}

void TopMenuBar::ShowCurrencyView() {
    AppManagers::Shop().OfferCurrency(CurrencyType::Hoverboards);
}

void TopMenuBar::RefreshMultiplier() {
    const RunStatus& runner = AppManagers::Run();
    _multiplierText->SetText(Format("x{0}", runner.IsInActiveRun ? runner.RunMultiplier->TotalValue()
                                                                 : AppManagers::ScoreMultiplier().BaseMultiplierSum()));
}

void TopMenuBar::PopMultiplier() {
    _multiplierAnimator->SetTrigger(AnimationConstants::Pop);
}

Routine TopMenuBar::PlayAtEndOfFrame(ScoreMultiplierType type, int amount) {
    co_await EndOfFrame{};
    PlayFlyToAnimation(type, amount, {});
}

// Animations that overlap share one subscription and one finish: if gains of 2 and 3 start
// together, the first OnAnimationDone answers both callbacks.
void TopMenuBar::PlayFlyToAnimation(ScoreMultiplierType type, int amount, const Delegate<>& callback) {
    if (amount <= 0 || !_multiplierIcon || !_multiplierIcon->IsActiveAndEnabled())
        return callback();
    if (_flyToCallbacks.empty())
        _multiplierIcon->OnAnimationDone.Add(this, &TopMenuBar::FinishFlyToAnimations);
    _flyToCallbacks.push_back(callback);
    _multiplierIcon->TriggerFlyToAnimation(amount, type);
}

void TopMenuBar::FinishFlyToAnimations() {
    _multiplierIcon->OnAnimationDone.RemoveAll(this);
    PopMultiplier();
    RefreshMultiplier();
    // The list is emptied before the calls, so a callback that starts another animation fills a
    // new list and subscribes again instead of changing the one being walked.
    for (const Delegate<>& callback : std::exchange(_flyToCallbacks, {}))
        callback();
}

VORN_REFLECT(EventCoinsBar, Component) {}
VORN_REFLECT(TopMenuBar, BaseTopBar) {
    FIELDS(_cameras, _currenciesGroup, _multiplierGroup, _settingGroup, _eventCoinsMiniBar, _multiplierText,
           _multiplierAnimator, _multiplierIcon, _tooltipRoot);
    METHODS(ShowMultiplierTip, ShowCurrencyView);
}

} // namespace VORN::Tarnox
