/*
 * Keeps a list of upcoming slot changes, sorted by time, and starts a game-data pass once the
 * clock reaches the first of them. Register fills the list, Update polls it about once a second,
 * and a due entry gets its next change or is dropped before the pass starts. The caller must keep
 * the handler alive during Update, since the pass can lead to its replacement.
 */
#include "meta/scheduler/NextEventHandler.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

NextEventHandler::NextEventHandler(Shared<GameDataPass> dataPass)
    : _dataPass(std::move(dataPass)), _lastCheck(AppCore::Time().ClientTime()) {}

void NextEventHandler::Register(DateTime now, const Shared<TimeSlotData>& timeSlotData,
                                const ProfileModel& profileModel, bool isGameDataTime) {
    const DateTime next = ComputeNextChange(now, *timeSlotData, profileModel, isGameDataTime);
    if (next == DateTime::MinValue())
        return;
    // Whole minutes are compared: 12:00:05 and 12:00:50 share an entry, 12:00:59 and 12:01:01 do
    // not. A slot that joins leaves the entry's time alone, so the order holds without a new sort.
    const auto minuteOf = [](DateTime time) { return time.Ticks() / TimeSpan::TicksPerMinute; };
    for (NextEventEntry& entry : NextEventEntries) {
        if (minuteOf(entry.NextChange) == minuteOf(next)) {
            entry.TimeSlotData.try_emplace(timeSlotData->ID, timeSlotData);
            return;
        }
    }
    NextEventEntries.push_back({next, timeSlotData, {{timeSlotData->ID, timeSlotData}}});
    SortEntries();
}

void NextEventHandler::Update() {
    const DateTime now = AppCore::Time().ClientTime();
    // The next changes were worked out from a later time, so a clock set back would wait for them with the slots of
    // the future: every slot is looked at again from the time it now is.
    const bool setBack = now < _lastCheck.AddSeconds(-SecondsBetweenUpdates);
    // While a pass runs, the last check follows the clock, so the interval test below returns and
    // the second is counted afresh once the pass is over.
    const bool inProgress = PassInProgress();
    if (inProgress || _lastCheck > now)
        _lastCheck = now;
    if (setBack && !inProgress) {
        if (_dataPass)
            _dataPass->Run();
        return;
    }
    if (now <= _lastCheck.AddSeconds(SecondsBetweenUpdates))
        return;
    _lastCheck = now;
    CheckForTimeSlotExpiration(now);
}

void NextEventHandler::CheckForTimeSlotExpiration(DateTime now) {
    // The list is sorted, so the first entry alone tells whether anything is due.
    if (NextEventEntries.empty() || now < NextEventEntries.front().NextChange)
        return;
    for (NextEventEntry& entry : NextEventEntries) {
        if (entry.NextChange <= now)
            entry.NextChange = ComputeNextChange(now, *entry.MainTimeSlotData, *AppManagers::Profiles().Current, true);
    }
    std::erase_if(NextEventEntries,
                  [](const NextEventEntry& entry) { return entry.NextChange == DateTime::MinValue(); });
    SortEntries();
    if (_dataPass && !_dataPass->InProgress())
        _dataPass->Run();
}

DateTime NextEventHandler::ComputeNextChange(DateTime now, const TimeSlotData& timeSlotData,
                                             const ProfileModel& profile, bool isGameDataTime) {
    const TimeSlotStatus next = SchedulerManager::GetNextOccurrence(now, timeSlotData, profile, false, isGameDataTime);
    // A one-off slot from 10:00 to 12:00 gives 10:00 beforehand, 12:00 while it runs and the
    // minimum date afterwards, which has it dropped.
    if (next.Happening)
        return next.EndTime;
    return next.StartTime > now ? next.StartTime : DateTime::MinValue();
}

void NextEventHandler::SortEntries() {
    std::ranges::stable_sort(NextEventEntries, {}, &NextEventEntry::NextChange);
}

} // namespace VORN::Tarnox
