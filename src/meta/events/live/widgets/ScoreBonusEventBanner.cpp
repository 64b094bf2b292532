/*
 * Decides from the time slot of a promotion's linked event whether the banner shows, then fills in
 * its countdown and its text keys. Everything happens in SetData, which may hide the banner and
 * stop before any text is touched.
 */
#include "meta/events/live/widgets/ScoreBonusEventBanner.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/events/live/LiveEventsManager.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/events/LiveEventDataCollection.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {

void ScoreBonusEventBanner::SetData(const Shared<PromotionData>& promotion) {
    // A null promotion and one without a linked event both give an empty id. That skips the
    // manager, counts as not happening and hides the banner.
    const std::string eventId = promotion ? promotion->LinkedEventId : std::string();
    const TimeSlotStatus status =
        eventId.empty() ? TimeSlotStatus::NotHappening : AppManagers::LiveEvents().GetTimeStatusForEvent(eventId);
    if (!status.Happening)
        return Hide();
    Owner().SetActive(true);
    if (_timeIndicator)
        _timeIndicator->SetTargetTime(status.EndTime);
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    const Shared<LiveEventData> event = events ? events->GetLiveEventData(eventId) : nullptr;
    // Name and description fall back separately: an event with only a name shows it above the
    // default description. Without event data both defaults are used.
    _eventName = event && !event->DisplayNameKey.empty() ? event->DisplayNameKey : _defaultNameKey;
    _eventDescription = event && !event->DescriptionKey.empty() ? event->DescriptionKey : _defaultDescriptionKey;
    if (_eventNameLabel)
        _eventNameLabel->SetKey(_eventName);
    if (_eventDescriptionLabel)
        _eventDescriptionLabel->SetKey(_eventDescription);
}

VORN_REFLECT(ScoreBonusEventBanner, PromotionPopupBanner) {
    FIELDS(_timeIndicator, _eventNameLabel, _eventDescriptionLabel, _defaultNameKey, _defaultDescriptionKey);
}

} // namespace VORN::Tarnox
