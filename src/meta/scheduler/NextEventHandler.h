#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "meta/scheduler/GameDataPass.h"
#include "records/events/SchedulerData.h"

namespace VORN::Tarnox {

class ProfileModel;

/// The slots that begin or end within one minute.
struct NextEventEntry {
    DateTime NextChange;
    Shared<Tarnox::TimeSlotData> MainTimeSlotData; ///< The slot that made the entry; only it is looked at again.
    OrderedMap<std::string, Shared<Tarnox::TimeSlotData>> TimeSlotData;
};

/// Watches time slots, and runs a game-data pass when the clock passes a start or an end. The scheduler owns it and
/// replaces it after every pass. Of a daily or weekly slot only the starts are watched.
class NextEventHandler {
public:
    static constexpr int SecondsBetweenUpdates = 1;

    /// Without a pass, slots are still watched but their changes process nothing.
    explicit NextEventHandler(Shared<GameDataPass> dataPass = nullptr);

    /// A slot that will never change again is not kept.
    void Register(DateTime now, const Shared<TimeSlotData>& timeSlotData, const ProfileModel& profileModel,
                  bool isGameDataTime);
    void Update();
    /// Runs at most one pass, however many entries are due.
    void CheckForTimeSlotExpiration(DateTime now);
    /// The minimum date for none.
    static DateTime ComputeNextChange(DateTime now, const TimeSlotData& timeSlotData, const ProfileModel& profile,
                                      bool isGameDataTime);

    std::vector<NextEventEntry> NextEventEntries; ///< Earliest first.

private:
    void SortEntries();
    bool PassInProgress() const { return _dataPass && _dataPass->InProgress(); }

    Shared<GameDataPass> _dataPass; ///< May be null.
    DateTime _lastCheck;
};

} // namespace VORN::Tarnox
