#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "meta/menus/notifications/LocalNotification.h"
#include <string>
#include <vector>

namespace VORN::Tarnox {

class DeviceNotificationsManager;
struct LiveEventInstance;
struct NotificationsData;
struct ScheduledPromotionData;

enum class AlternatingNotificationKind { FreeStuff = 0, FreeEventCoins = 1, FlashDeals = 2 };

/// Works out the coming week's reminders from the game data's "notifications" and what the live features have on,
/// keeps the most important few of each day, spreads those that share an hour over it, and hands them to its manager.
/// Reminders are built afresh at every registration, in the language of that moment. Owned by the manager; main
/// thread only.
class NotificationsScheduler {
public:
    static constexpr int NumDaysLookahead = 7;
    static constexpr int MaxDailyNotifications = 4;
    static constexpr int SeasonHuntTokenNotificationThreshold = 30;
    static constexpr int SeasonEndWarningHours = 60;
    static constexpr int NumCollectECToSchedule = 3;

    static constexpr int InactivityPriority = 100;
    static constexpr int DailyEventPriority = 99;
    static constexpr int SpendEventCurrencyPriority = 80;
    static constexpr int TokensLeftPriority = 71;
    static constexpr int SeasonHuntStartPriority = 70;
    static constexpr int CalendarMegaRewardsPriority = 69;
    static constexpr int ChallengeStartPriority = 67;
    static constexpr int NewCalendarPriority = 65;
    static constexpr int ChallengeEndPriority = 58;
    static constexpr int ChallengeLivePriority = 57;
    static constexpr int CalendarRewardsPriority = 45;
    static constexpr int TopRunPriority = 30;
    static constexpr int DailyVideoPriority = 15;
    static constexpr int FreeDailyGiftPriority = 10;
    static constexpr int FlashDealsPriority = 10;
    static constexpr int FreeEventCoinsPriority = 10;
    static constexpr int CollectEventCurrencyPriority = 9;
    static constexpr int PromotionPriority = 5;
    static constexpr int WordHuntPriority = 0;

    explicit NotificationsScheduler(DeviceNotificationsManager& manager) : _manager(manager) {}

    /// The installed game data's section; never null while game data is installed.
    Shared<NotificationsData> Notifications() const;
    void ScheduleNotifications();

    /// Into the day's window of `deliveryTime`, between the earliest and latest reminder times.
    DateTime ClampDeliveryTime(DateTime deliveryTime) const;
    static DateTime ClampDeliveryTime(DateTime deliveryTime, DateTime earliest, DateTime latest);
    /// One day later when it would be due at once.
    DateTime CreateDeliveryTime(DateTime deliveryTime) const;
    static void TryToEnqueue(DateTime now, std::vector<LocalNotification>& queue, std::string text,
                             DateTime deliveryTime, int priority);
    static bool SortByPriority(const LocalNotification& x, const LocalNotification& y) {
        return x.Priority > y.Priority;
    }
    /// Keeps the week ahead, at most four a day by priority, spreads each hour's over it, and creates them.
    void SortAndScheduleNotifications(DateTime now, std::vector<LocalNotification> notifications);

    std::string GetDailyEventNotificationText(const LiveEventInstance& liveEventInstance, DateTime deliveryTime) const;
    std::vector<LocalNotification> GetFreeStuffNotifications(DateTime now, DateTime deliveryTime) const;
    std::vector<LocalNotification> GetFreeEventCoinsNotification(DateTime deliveryTime) const;
    std::vector<LocalNotification>
    GetFreeEventsCoinsNotificationFrom(DateTime deliveryTime,
                                       const std::vector<Shared<ScheduledPromotionData>>& promotions) const;
    std::vector<LocalNotification> GetFlashDealsNotification(DateTime deliveryTime) const;

private:
    void ScheduleDailyEvents(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleWordHunt(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleInactivity(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleSeasonHunt(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleDailyVideo(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleCalendars(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleChallenges(DateTime now, std::vector<LocalNotification>& queue) const;
    void ScheduleAlternatingOffers(DateTime now, std::vector<LocalNotification>& queue) const;

    DeviceNotificationsManager& _manager;
};

} // namespace VORN::Tarnox
