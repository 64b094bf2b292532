/*
 * Fills a home screen slot from a promotion and counts down to its end. SetData resets the tap
 * action, then sets the headline, background, action, end time, icon and timer colours, each only
 * if its data and its part are there. Update drives both the purchase flow and the countdown, and
 * turns the whole object off when time runs out. The countdown's active state doubles as the flag
 * that an end time is in force.
 */
#include "meta/store/promotions/PromotionMenuButton.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/controls/CrossPromotionButton.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/time/AppTime.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/schemas/TimerColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The countdown stays hidden until SetEndTime shows it, so the end time has to be set after
// enabling; while it is hidden, Update doesn't switch the slot off either.
void PromotionMenuButton::OnEnable() {
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(false);
}

void PromotionMenuButton::SetData(const Shared<HomeButtonPromotionDisplayData>& display,
                                  const Shared<ScheduledPromotionData>& data) {
    _promotion = data;
    // A slot refilled with a promotion that has no action does nothing, rather than the last one's.
    _onClick = nullptr;
    const std::string headline =
        display && display->SharedDisplayData ? display->SharedDisplayData->HeadlineTextKey : std::string();
    if (_titleText) {
        _titleText->Owner().SetActive(!headline.empty());
        if (!headline.empty())
            _titleText->SetKey(headline);
    }
    // Without a display the headline is already hidden and the action cleared; the remaining
    // visuals are left alone.
    if (!display)
        return;
    // Looked up on first use and kept for later refills.
    if (!_itemVisualsSystem)
        _itemVisualsSystem = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
    if (_backgroundImage && _itemVisualsSystem && !display->BackgroundImageId.empty())
        if (Shared<Sprite> background = _itemVisualsSystem->GetBackground(display->BackgroundImageId))
            _backgroundImage->SetSprite(std::move(background));
    // An empty delegate means the promotion has no action, and _onClick then stays cleared. The
    // action is given this button's own flow controller, which Update ticks and OnDestroy tears
    // down.
    if (Delegate<> action = PromotionsHelper::GetAction(&_purchaseFlowController, display, data, false))
        SetAction(std::move(action));
    if (display->ShowTimer && data)
        SetEndTime(SchedulerManager::GetTimeSlotStatus(data->TimeSlot()).EndTime);
    if (_widgetIconLoader)
        _widgetIconLoader->Request(display->IconId, _defaultIcon);
    if (_timerColorReceiver && display->SharedDisplayData)
        _timerColorReceiver->ApplySchema(display->SharedDisplayData->ColorSchema);
}

void PromotionMenuButton::SetAction(Delegate<> onClick) {
    _onClick = std::move(onClick);
    // Attached once: the listener calls whichever action is current.
    if (_button && !std::exchange(_buttonBound, true))
        _button->OnClick.Add(this, &PromotionMenuButton::OnClicked);
}

void PromotionMenuButton::SetEndTime(DateTime endTime) {
    if (_debug)
        EngineLog::Info("Set end time " + endTime.ToString());
    _endTime = endTime;
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(true);
}

void PromotionMenuButton::Update() {
    // Ticked before the early return, so a purchase moves on even in a slot without a countdown.
    _purchaseFlowController.Tick();
    if (!_timeIndicator || !_timeIndicator->Owner().ActiveSelf())
        return;
    const TimeSpan left = _endTime - AppCore::Time().ClientTime();
    // Exactly zero counts as over. Switching off the owner hides the whole slot, not just its
    // countdown.
    if (left.Ticks() <= 0) {
        if (_debug)
            EngineLog::Info("Turning button off 'cause time left is " + left.ToString());
        Owner().SetActive(false);
        return;
    }
    _timeIndicator->SetTimeSpan(left);
}

VORN_REFLECT(PromotionMenuButton, Component) {
    FIELDS(_timeIndicator, _titleText, _timerColorReceiver, _button, _backgroundImage, _iconImage, _debug,
           _widgetIconLoader, _defaultIcon);
}

} // namespace VORN::Tarnox
