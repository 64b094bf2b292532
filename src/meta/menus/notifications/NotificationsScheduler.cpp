/*
 * Works out which reminders the player should get over the coming days and hands the chosen ones
 * to the notifications manager. `ScheduleNotifications` reads the local clock and lets each
 * feature, from daily events to shop offers, add candidates to one shared queue, each with a text,
 * a local time and a priority. Many of the times are first pulled into the daily window set in
 * game data. A last step drops what falls outside the look-ahead, keeps the highest priorities of
 * each day, spreads those that share an hour and creates them.
 */
#include "meta/menus/notifications/NotificationsScheduler.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/menus/notifications/LocalNotification.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeSet.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/events/CalendarData.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/LiveEventData.h"
#include "records/events/LiveEventDataCollection.h"
#include "records/events/MegaReward.h"
#include "records/events/RecurringLiveEventData.h"
#include "records/events/WordHuntModel.h"
#include "records/menus/NotificationsData.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "records/profile/IdentityModel.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

namespace {

constexpr const char* SpendEventCoinsKey = "notifications.eventCurrency.spendEC";
constexpr const char* CollectEventCoinsKey = "notifications.eventCurrency.collectEC";
constexpr const char* FreeEventCoinsKey = "notifications.eventCurrency.freeEC";
constexpr const char* FlashDealsKey = "notifications.flashDeals.flashDealsDaily";
constexpr const char* CalendarStartKey = "notifications.genericCalendar.calendarStart";
constexpr const char* CalendarReminderKey = "notifications.genericCalendar.calendarReminder";
constexpr const char* CalendarEndRewardKey = "notifications.genericCalendar.calendarEndReward";
constexpr const char* NewEventStartKey = "notifications.newSpecialEvent.newEventStart";
constexpr const char* NewEventReminderKey = "notifications.newSpecialEvent.newEventReminder";
constexpr const char* NewEventEndingKey = "notifications.newSpecialEvent.newEventEnding";
constexpr const char* CharacterWednesdayKey = "notifications.dailyEvent.characterWednesday";
constexpr const char* CharacterThursdayKey = "notifications.dailyEvent.characterThursdayOneDayLeft";

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

/// The player's chosen name, as it is; empty for a player without one.
std::string PlayerName() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile && profile->Identity ? profile->Identity->Name : std::string();
}

/// A setting's time of day, which game data gives in UTC, as a local time on the day of `date`.
DateTime TimeOfDayOn(DateTime setting, DateTime date) {
    return DateTimeExtensions::ToLocalDate(DateTimeExtensions::ToGameDataLocal(setting), date);
}

/// Compares instants whatever their kinds.
bool Before(DateTime x, DateTime y) {
    // Raw values would mislead: 20:00 local at UTC+2 and 18:00 UTC are the same moment but differ
    // by two hours as written.
    return x.ToUniversalTime() < y.ToUniversalTime();
}

/// A wall-clock value without a zone, taken as UTC and shown as local time.
DateTime UtcToLocal(DateTime wallClock) {
    return wallClock.WithKind(DateTimeKind::Utc).ToLocalTime();
}

bool AnyProduct(const ScheduledPromotionData& promotion, const auto& test) {
    if (!promotion.PromotionData)
        return false;
    return std::ranges::any_of(promotion.PromotionData->ProductsData,
                               [&](const Shared<ProductData>& product) { return product && test(*product); });
}
} // namespace

Shared<NotificationsData> NotificationsScheduler::Notifications() const {
    return GameDataManager::Instance().Notifications();
}

// Builds the window on the day of `deliveryTime` itself, so a late reminder goes back to that
// evening rather than on to the next morning.
DateTime NotificationsScheduler::ClampDeliveryTime(DateTime deliveryTime) const {
    const Shared<NotificationsData> data = Notifications();
    return ClampDeliveryTime(deliveryTime, TimeOfDayOn(data->EarliestReminderTime, deliveryTime),
                             TimeOfDayOn(data->LatestReminderTime, deliveryTime));
}

DateTime NotificationsScheduler::ClampDeliveryTime(DateTime deliveryTime, DateTime earliest, DateTime latest) {
    // With a window of 09:00 to 21:00, 03:00 becomes 09:00, 23:30 becomes 21:00 and 15:00 stays.
    // The second case moves a time earlier, possibly to before now, so the result still has to be
    // tested against the clock.
    if (Before(deliveryTime, earliest))
        return earliest;
    if (Before(latest, deliveryTime))
        return latest;
    return deliveryTime;
}

DateTime NotificationsScheduler::CreateDeliveryTime(DateTime deliveryTime) const {
    return _manager.GetDeliveryTime(deliveryTime);
}

void NotificationsScheduler::TryToEnqueue(DateTime now, std::vector<LocalNotification>& queue, std::string text,
                                          DateTime deliveryTime, int priority) {
    // A time equal to now still passes; an earlier one is dropped silently, so callers may offer
    // times that have gone by.
    if (Before(deliveryTime, now))
        return;
    queue.emplace_back(std::move(text), deliveryTime, priority);
}

void NotificationsScheduler::ScheduleNotifications() {
    // The steps below read these settings without a null check, so none of them may run before
    // this test.
    if (!Notifications())
        return;
    const DateTime now = AppCore::Time().ClientLocalTime();
    std::vector<LocalNotification> queue;
    // Moving a call changes which of two equal priorities survives a crowded day, because the
    // queue order decides between them.
    ScheduleDailyEvents(now, queue);
    ScheduleWordHunt(now, queue);
    ScheduleInactivity(now, queue);
    ScheduleSeasonHunt(now, queue);
    ScheduleDailyVideo(now, queue);
    ScheduleCalendars(now, queue);
    ScheduleChallenges(now, queue);
    ScheduleAlternatingOffers(now, queue);
    SortAndScheduleNotifications(now, std::move(queue));
}

void NotificationsScheduler::ScheduleDailyEvents(DateTime now, std::vector<LocalNotification>& queue) const {
    const int offsetHours = Notifications()->DailyEventOffsetHours;
    // Includes the last day so that the count does not depend on the hour. With an offset of 18,
    // at 10:00 the last day's 18:00 lies beyond the horizon and is cut later; at 20:00 today's has
    // passed and is dropped, and the last day's takes its place.
    for (int day = 0; day <= NumDaysLookahead; ++day) {
        const DateTime time = now.Date().AddDays(day).AddHours(offsetHours);
        if (const Shared<LiveEventInstance> event = AppManagers::LiveEvents().EventHappeningAt(time))
            TryToEnqueue(now, queue, GetDailyEventNotificationText(*event, time), time, DailyEventPriority);
    }
}

// Uses the event's own text, except for the event with the character Thursday id, whose text names
// a character. A missing time slot or occurrence is logged and still gives a text.
std::string NotificationsScheduler::GetDailyEventNotificationText(const LiveEventInstance& liveEventInstance,
                                                                  DateTime deliveryTime) const {
    if (!liveEventInstance.Data)
        return {};
    const LiveEventData& data = *liveEventInstance.Data;
    const std::string format = Texts().GetString(data.NotificationText);
    if (!data.TimeSlot()) {
        AppLegacyLoggers::Instance().Meta.Error("liveEventData.TimeSlot is null. This shouldn't happen.");
        return format;
    }
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    if (!events || liveEventInstance.EventId != events->DefaultEvents.CharacterThursdayEventId)
        return format;
    const Shared<RecurringLiveEventData> recurring = liveEventInstance.GetCurrentOccurrenceData();
    if (!recurring) {
        AppLegacyLoggers::Instance().Meta.Error("recurring live event data is null. This shouldn't happen.");
        return Texts().FormatString(data.NotificationText, LocalizationHelper::GetNotificationFallBackString());
    }
    // Without a multiplier there is no character to name: the plain text.
    if (recurring->Multipliers.empty() || !recurring->Multipliers.front())
        return format;
    // Only a delivery on a Wednesday gets the first text; every other weekday takes the Thursday
    // one.
    const std::string key =
        deliveryTime.DayOfWeek() == DayOfWeek::Wednesday ? CharacterWednesdayKey : CharacterThursdayKey;
    return Texts().FormatString(key, LocalizationHelper::GetCharacterName(recurring->Multipliers.front()->Id));
}

void NotificationsScheduler::ScheduleWordHunt(DateTime now, std::vector<LocalNotification>& queue) const {
    const WordHuntManager& wordHunt = AppManagers::WordHunt();
    const std::vector<Shared<RewardItemData>> rewards = wordHunt.GetWordHuntRewards();
    // Without a reward to name there is nothing to remind of.
    if (rewards.empty())
        return;
    const bool completed = wordHunt.HasCompletedHunt();
    DateTime base = TimeOfDayOn(Notifications()->WordHuntReminderTime, now);
    // Hours are compared without minutes: for a reminder at 18:30, 17:59 still means today and
    // 18:00 already means tomorrow. A completed hunt also moves it to tomorrow.
    if (now.Hour() >= base.Hour() || completed)
        base = base.AddDays(1);
    const DateTime time = CreateDeliveryTime(base);
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    int streak = profile && profile->WordHunt ? profile->WordHunt->CurrentStreak : 0;
    // When the reminder falls on a later day and the hunt is still open, today's is counted as if
    // it will be done. With five rewards and a streak of 4, tomorrow's reminder names index 5 % 5
    // = 0, the first reward again; today's would name index 4.
    if (time.Date() != now.Date() && !completed)
        ++streak;
    // Without the floor at zero, a negative streak would turn into a huge number in the cast and
    // pick an unrelated reward.
    const Shared<RewardItemData>& reward = rewards[static_cast<size_t>(std::max(streak, 0)) % rewards.size()];
    if (!reward)
        return;
    TryToEnqueue(now, queue, LocalizationHelper::GetNotificationBodyWordHunt(PlayerName(), *reward), time,
                 WordHuntPriority);
}

void NotificationsScheduler::ScheduleInactivity(DateTime now, std::vector<LocalNotification>& queue) const {
    // Counted from now, so each new schedule pushes it further out and only a player who stays
    // away gets to see it. A setting a day or more longer than the look-ahead is dropped by the
    // final cut.
    const DateTime time = ClampDeliveryTime(now.AddDays(Notifications()->InactivityReminderDays));
    TryToEnqueue(now, queue, LocalizationHelper::GetNotificationBodyInactivity(), time, InactivityPriority);
}

void NotificationsScheduler::ScheduleSeasonHunt(DateTime now, std::vector<LocalNotification>& queue) const {
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!hunt || hunt->IsExpired || !hunt->Data)
        return;
    const Shared<TimeSlotData> slot = hunt->Data->TimeSlot();
    if (!slot)
        return;
    const NotificationsData& data = *Notifications();
    // Game-data times are wall-clock times, the same on every device: their dates are used as they stand.
    const DateTime start = SchedulerManager::GetActualStartTime(*slot, true);
    const DateTime end = start + slot->Duration();
    // The manager moves a reminder that is already due by one day, once. If the hunt starts on
    // Monday with a reminder at 17:00, scheduling on Monday at 18:00 gives Tuesday at 17:00; by
    // Wednesday that has passed too and the test below leaves it out.
    const DateTime startReminder = CreateDeliveryTime(TimeOfDayOn(data.SeasonHuntStartReminderTime, start));
    // The clamp comes last because counting hours back from the end can land in the night.
    const DateTime endReminder = ClampDeliveryTime(CreateDeliveryTime(end.AddHours(-data.SeasonHuntEndReminderHours)));
    if (Before(now, startReminder))
        TryToEnqueue(now, queue, LocalizationHelper::GetNotificationBodySeasonHuntStart(), startReminder,
                     SeasonHuntStartPriority);

    const Shared<SeasonPartData> lastPart = hunt->Data->GetLastPart();
    // Without a last part the total counts as 0, so there is nothing left to collect and no ending
    // reminder. Otherwise the player must be close: with a total of 500 and 480 held, 20 are left,
    // which counts only if the threshold is above 20.
    const int tokensLeft = (lastPart ? lastPart->TotalTokens : 0) - hunt->CurrentTokens();
    if (Before(now, endReminder) && Before(startReminder, endReminder) && tokensLeft > 0 &&
        tokensLeft < SeasonHuntTokenNotificationThreshold)
        TryToEnqueue(now, queue, LocalizationHelper::GetNotificationBodySeasonHuntEnd(tokensLeft), endReminder,
                     TokensLeftPriority);

    const ShopManager& shop = AppManagers::Shop();
    // One product is enough: it must sell for event coins and be either consumable or not yet
    // owned.
    const bool canSpend =
        std::ranges::any_of(shop.GetActivePromotions(), [&](const Shared<ScheduledPromotionData>& promotion) {
            return promotion && AnyProduct(*promotion, [&](const ProductData& product) {
                       return product.IsBuyableWith(CurrencyType::EventCoins) &&
                              (product.IsConsumableType() || !shop.IsProductOwned(product));
                   });
        });
    if (canSpend) {
        const DateTime nextHour = now.AddHours(1);
        // Takes the minutes and seconds off the time an hour from now: at 14:37:30, 15:37:30 is
        // 937.5 minutes into the day, less 15 * 60 leaves 37.5, and the result is 15:00 before the
        // clamp.
        const DateTime time = ClampDeliveryTime(
            nextHour - TimeSpan::FromMinutes(nextHour.TimeOfDay().TotalMinutes() - nextHour.Hour() * 60));
        // Both limits are exclusive: the reminder must fall inside the warning period but more
        // than 12 hours before the end.
        if (Before(end.AddHours(-SeasonEndWarningHours), time) && Before(time, end.AddHours(-12)))
            TryToEnqueue(now, queue, Texts().GetString(SpendEventCoinsKey), time, SpendEventCurrencyPriority);
    }

    const int count = std::min(NumCollectECToSchedule, NumDaysLookahead);
    // Divides seven days into one more part than there are reminders, so none falls on either
    // edge. With a count of 3 the step is 1.75 days, giving 1.75, 3.5 and 5.25 days from now
    // before the clamp.
    const float step = 7.0f / static_cast<float>(count + 1);
    for (int i = 1; i <= count; ++i)
        TryToEnqueue(now, queue, Texts().GetString(CollectEventCoinsKey),
                     ClampDeliveryTime(now.AddDays(static_cast<double>(static_cast<float>(i) * step))),
                     CollectEventCurrencyPriority);
}

void NotificationsScheduler::ScheduleDailyVideo(DateTime now, std::vector<LocalNotification>& queue) const {
    DateTime time = CreateDeliveryTime(TimeOfDayOn(Notifications()->DailyVideoReminderTime, now));
    if (!Before(now, time))
        time = time.AddDays(1);
    TryToEnqueue(now, queue, LocalizationHelper::GetNotificationBodyDailyVideo(PlayerName()), time, DailyVideoPriority);
}

void NotificationsScheduler::ScheduleCalendars(DateTime now, std::vector<LocalNotification>& queue) const {
    const CalendarManager& calendars = AppManagers::Calendars();
    // Done before the active calendar is looked up, so upcoming calendars are announced even when
    // none is running.
    for (const Shared<CalendarData>& calendar : calendars.GetFutureCalendars(now))
        TryToEnqueue(now, queue, Texts().GetString(CalendarStartKey), ClampDeliveryTime(calendar->LocalStartTime()),
                     NewCalendarPriority);
    const Shared<CalendarInstanceData> active = calendars.GetActiveCalendar();
    if (!active)
        return;
    // Each locked day offers its own reminder; claim dates that have passed are dropped on
    // enqueueing, and those beyond the look-ahead in the final step.
    for (const Shared<CalendarRewardStateData>& day : active->DailyRewardStates)
        if (day && day->Status == CalendarRewardStatus::Locked)
            TryToEnqueue(now, queue, Texts().GetString(CalendarReminderKey), ClampDeliveryTime(day->ClaimDate),
                         CalendarRewardsPriority);
    if (active->MegaReward && active->MegaRewardStatus == CalendarRewardStatus::Locked)
        TryToEnqueue(now, queue, Texts().GetString(CalendarEndRewardKey), ClampDeliveryTime(active->EndTime),
                     CalendarMegaRewardsPriority);
}

void NotificationsScheduler::ScheduleChallenges(DateTime now, std::vector<LocalNotification>& queue) const {
    const Shared<ChallengeDataCollection> collection = GameDataManager::Instance().Challenges();
    if (!collection)
        return;
    // The entries' days are wall-clock dates: compared with the local clock as they stand.
    const DateTime wallNow = now.WithKind(DateTimeKind::Unspecified);
    // Relabels the wall-clock value as local, then clamps it, so a day that begins at 00:00 is
    // announced when the window opens.
    const auto enqueue = [&](const char* key, const std::string& title, DateTime wallClock, int priority) {
        const DateTime time = ClampDeliveryTime(wallClock.WithKind(DateTimeKind::Local));
        TryToEnqueue(now, queue, Texts().FormatString(key, title), time, priority);
    };
    for (const Shared<ChallengeData>& challenge : collection->Challenges) {
        if (!challenge || challenge->Default)
            continue;
        const std::string title = Texts().GetString(LocalizationHelper::GetChallengeKey(challenge->Id, "title"));
        for (const Shared<ChallengeSet>& set : challenge->SeasonChallengeSets) {
            const Shared<TimeSlotData> slot = set ? set->TimeSlot() : nullptr;
            if (!slot)
                continue;
            const DateTime slotStart = slot->StartTime;
            DateTime entryStart(slotStart.Year(), slotStart.Month(), slotStart.Day());
            for (const Shared<ChallengeSetEntry>& entry : set->Challenges()) {
                // Stops instead of skipping: the next entry starts where this one ends, and a
                // missing entry has no length to go on from.
                if (!entry)
                    break;
                const DateTime entryEnd = entryStart + entry->Duration();
                const DateTime reminderDay = UtcToLocal(entryStart.AddHours(entry->DurationHours * 0.5))
                                                 .Date()
                                                 .WithKind(DateTimeKind::Unspecified);
                const DateTime endingDay = UtcToLocal(entryEnd.AddDays(-1)).WithKind(DateTimeKind::Unspecified);
                // The tests use the unclamped times: at 07:00 an entry that began at 00:00 counts
                // as started, even if the window opens only at 09:00.
                if (entryStart.Ticks() > wallNow.Ticks())
                    enqueue(NewEventStartKey, title, entryStart, ChallengeStartPriority);
                // The midway reminder needs a full day before the ending one. On a device at UTC,
                // an entry of 72 hours from 1 March has its middle on 2 March and its ending
                // reminder on 3 March, so both qualify; with 48 hours both fall on 2 March and
                // only the ending one is kept.
                if (reminderDay.Ticks() > wallNow.Ticks() && endingDay - reminderDay >= TimeSpan::FromDays(1))
                    enqueue(NewEventReminderKey, title, reminderDay, ChallengeLivePriority);
                if (endingDay.Ticks() > wallNow.Ticks())
                    enqueue(NewEventEndingKey, title, endingDay, ChallengeEndPriority);
                entryStart = entryEnd;
            }
        }
    }
}

// Offers at most one shop reminder for each day. The kind rotates with the day, and when a kind
// has nothing the next is tried: day 1 tries kinds 1, 2 and 0. Flash deals yield a reminder
// unconditionally, so the search ends there at the latest. The remainder is cast to the enum,
// whose values must therefore run from 0 to 2.
void NotificationsScheduler::ScheduleAlternatingOffers(DateTime now, std::vector<LocalNotification>& queue) const {
    constexpr int KindCount = 3;
    for (int day = 0; day < NumDaysLookahead; ++day) {
        // Only today gets an extra hour, since now itself would already be due. The clamp can
        // still move it into the past, as at 22:30 with a window ending at 21:00; the final step
        // then drops it.
        const DateTime time = ClampDeliveryTime(now.AddDays(day).AddHours(day == 0 ? 1 : 0));
        for (int offset = 0; offset < KindCount; ++offset) {
            std::vector<LocalNotification> candidate;
            switch (static_cast<AlternatingNotificationKind>((day + offset) % KindCount)) {
            case AlternatingNotificationKind::FreeStuff: candidate = GetFreeStuffNotifications(now, time); break;
            case AlternatingNotificationKind::FreeEventCoins: candidate = GetFreeEventCoinsNotification(time); break;
            case AlternatingNotificationKind::FlashDeals: candidate = GetFlashDealsNotification(time); break;
            }
            if (!candidate.empty()) {
                queue.push_back(std::move(candidate.front()));
                break;
            }
        }
    }
}

std::vector<LocalNotification> NotificationsScheduler::GetFreeStuffNotifications(DateTime now,
                                                                                 DateTime deliveryTime) const {
    const DateTime time = ClampDeliveryTime(deliveryTime);
    // Promises the gift only if the wait for it is over by then: with 7200 seconds to go, a
    // reminder 3600 seconds ahead is refused and one 10800 ahead is made.
    const double ahead = (time.ToUniversalTime() - now.ToUniversalTime()).TotalSeconds();
    if (ahead <= 0 || ahead < ShopManager::GetTimeToNextFreeLootBox())
        return {};
    return {{LocalizationHelper::GetNotificationBodyDailyGift(PlayerName()), time, FreeDailyGiftPriority}};
}

std::vector<LocalNotification> NotificationsScheduler::GetFreeEventCoinsNotification(DateTime deliveryTime) const {
    // Offers running now are tried first; only when none of them fits is the list for the delivery
    // time asked for.
    std::vector<LocalNotification> found =
        GetFreeEventsCoinsNotificationFrom(deliveryTime, AppManagers::Shop().GetActivePromotions());
    if (found.empty())
        found = GetFreeEventsCoinsNotificationFrom(
            deliveryTime, ShopManager::GetActivePromotionsForTime(deliveryTime.ToUniversalTime()));
    return found;
}

std::vector<LocalNotification> NotificationsScheduler::GetFreeEventsCoinsNotificationFrom(
    DateTime deliveryTime, const std::vector<Shared<ScheduledPromotionData>>& promotions) const {
    for (const Shared<ScheduledPromotionData>& promotion : promotions) {
        // The first match ends the search, so the result holds one reminder at most, however many
        // products qualify.
        if (promotion && AnyProduct(*promotion, [](const ProductData& product) {
                return product.ContainsCurrencyOfType(CurrencyType::EventCoins) &&
                       (product.IsFree() || product.IsBuyableWithAds());
            }))
            return {{Texts().GetString(FreeEventCoinsKey), ClampDeliveryTime(deliveryTime), FreeEventCoinsPriority}};
    }
    return {};
}

std::vector<LocalNotification> NotificationsScheduler::GetFlashDealsNotification(DateTime deliveryTime) const {
    return {{Texts().GetString(FlashDealsKey), ClampDeliveryTime(deliveryTime), FlashDealsPriority}};
}

// The order of the steps matters: the cut to the daily maximum comes before the spacing, so
// dropped reminders take up no minutes.
void NotificationsScheduler::SortAndScheduleNotifications(DateTime now, std::vector<LocalNotification> notifications) {
    const DateTime horizon = now.AddDays(NumDaysLookahead);
    std::vector<std::pair<DateTime, std::vector<LocalNotification>>> days;
    for (LocalNotification& notification : notifications) {
        const DateTime time = notification.LocalDeliveryTime;
        // Tested here as well because the shop offers are queued without `TryToEnqueue`, and the
        // far limit has not been applied before.
        if (Before(time, now) || Before(horizon, time))
            continue;
        const DateTime date = time.ToLocalTime().Date();
        auto day = std::ranges::find_if(days, [&](const auto& entry) { return entry.first == date; });
        if (day == days.end())
            day = days.insert(days.end(), {date, {}});
        day->second.push_back(std::move(notification));
    }
    for (auto& [date, list] : days) {
        // Stable, so that of equal priorities the first computed stays.
        std::ranges::stable_sort(list, SortByPriority);
        if (list.size() > static_cast<size_t>(MaxDailyNotifications))
            list.erase(list.begin() + MaxDailyNotifications, list.end());
        // Holds pointers into `list`, which must therefore not grow or shrink until the spacing is
        // done.
        std::vector<std::pair<int, std::vector<LocalNotification*>>> hours;
        for (LocalNotification& notification : list) {
            const int hour = notification.LocalDeliveryTime.ToLocalTime().Hour();
            auto group = std::ranges::find_if(hours, [&](const auto& entry) { return entry.first == hour; });
            if (group == hours.end())
                group = hours.insert(hours.end(), {hour, {}});
            group->second.push_back(&notification);
        }
        for (auto& [hour, group] : hours) {
            if (group.size() < 2)
                continue;
            // Three reminders between 18:00 and 18:59 are set 60 / 3 = 20 minutes apart, at 18:00,
            // 18:20 and 18:40, in priority order. The division rounds down, so the last stays
            // within the hour. One alone in its hour keeps its exact time.
            const int spacing = 60 / static_cast<int>(group.size());
            DateTime time = date.AddHours(hour);
            for (LocalNotification* notification : group) {
                notification->LocalDeliveryTime = time;
                time = time.AddMinutes(spacing);
            }
        }
        for (const LocalNotification& notification : list)
            _manager.Create(notification.BodyText, notification.LocalDeliveryTime);
    }
}

} // namespace VORN::Tarnox
