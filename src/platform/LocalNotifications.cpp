/*
 * Holds scheduled notifications in memory and notes in a journal what is asked of it. Both ways of
 * sending end in the same map, keyed by id, and Update() takes out what has come due, journals it
 * and passes it to the callback.
 */
#include "platform/LocalNotifications.h"

#include "platform/Journal.h"

#include <algorithm>
#include <map>
#include <set>

namespace VORN::Platform {
namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

class DesktopLocalNotifications final : public LocalNotifications {
public:
    Task<bool> RequestPermission() override { co_return true; }

    void RegisterChannel(const NotificationChannel& channel) override {
        // The insertion also tells whether the id is new, so a channel is journalled once however
        // often it is registered.
        if (!_channels.insert(channel.Id).second)
            return;
        Log().Append("channel", {{"id", channel.Id},
                                 {"name", channel.Name},
                                 {"description", channel.Description},
                                 {"importance", std::to_string(channel.Importance)},
                                 {"bypass_dnd", Flag(channel.CanBypassDnd)},
                                 {"show_badge", Flag(channel.CanShowBadge)},
                                 {"lights", Flag(channel.EnableLights)},
                                 {"vibration", Flag(channel.EnableVibration)},
                                 {"lock_screen_visibility", std::to_string(channel.LockScreenVisibility)}});
    }

    int Send(const LocalNotification& notification, const std::string& channel) override {
        // Skips ids that explicit sends hold. With 1 and 2 scheduled that way, the first Send()
        // gives 3 and the next tries 4.
        while (_scheduled.contains(_nextId))
            ++_nextId;
        const int id = _nextId++;
        SendWithExplicitId(notification, channel, id);
        return id;
    }

    void SendWithExplicitId(const LocalNotification& notification, const std::string& channel, int id) override {
        // Overwrites whatever was scheduled under this id, which leaves only the new time and
        // text.
        _scheduled[id] = {id, channel, notification};
        Log().Append("schedule", {{"id", std::to_string(id)},
                                  {"channel", channel},
                                  {"fire_time", notification.FireTime.ToUniversalTime().ToIso8601()},
                                  {"title", notification.Title},
                                  {"text", notification.Text},
                                  {"number", std::to_string(notification.Number)}});
    }

    void Cancel(int id) override {
        // An id that is not scheduled is no error; the call is journalled all the same.
        _scheduled.erase(id);
        Log().Append("cancel", {{"id", std::to_string(id)}});
    }

    void Dismiss(int id) override { Log().Append("dismiss", {{"id", std::to_string(id)}}); }

    void CancelAll() override {
        _scheduled.clear();
        Log().Append("cancel_all", {});
    }

    void DismissAll() override { Log().Append("dismiss_all", {}); }

    void Update(DateTime now) override {
        // Looks for the earliest one afresh on each turn, because the callback may schedule or
        // cancel others. One that it schedules for `now` or earlier is delivered in this same
        // call. Times are compared in UTC, so local and universal ones mix correctly, and of equal
        // times the lowest id goes first.
        for (;;) {
            const auto due = std::ranges::min_element(
                _scheduled, {}, [](const auto& entry) { return entry.second.Record.FireTime.ToUniversalTime(); });
            // The search gives the end when nothing is scheduled, so that is tested before the
            // entry is read. A time equal to `now` counts as due.
            if (due == _scheduled.end() || due->second.Record.FireTime.ToUniversalTime() > now.ToUniversalTime())
                return;
            // A copy, since erasing destroys the entry. It is erased before the callback runs, so
            // the callback may reuse the id.
            const ReceivedNotification received = due->second;
            _scheduled.erase(due);
            Log().Append("delivered", {{"id", std::to_string(received.Id)}, {"channel", received.Channel}});
            if (OnNotificationReceived)
                OnNotificationReceived(received);
        }
    }

private:
    static const Journal& Log() {
        static const Journal journal("notifications");
        return journal;
    }

    std::set<std::string> _channels;
    std::map<int, ReceivedNotification> _scheduled; ///< Lost when the game quits, so nothing fires after it.
    // CancelAll() does not turn this back, so later sends go on counting.
    int _nextId = 1;
};

} // namespace

std::shared_ptr<LocalNotifications> LocalNotifications::CreateDefault() {
    return std::make_shared<DesktopLocalNotifications>();
}

} // namespace VORN::Platform
