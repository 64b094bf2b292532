#pragma once

#include "core/Ref.h"
#include "meta/scheduler/GameDataPass.h"
#include "meta/scheduler/NextEventEntry.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"

namespace VORN::Tarnox {

class ProfileModel;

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
