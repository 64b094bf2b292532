/*
 * Builds the mission_completed event, which reports what the mission asked for, its goal, the
 * mission set and the way it was completed.
 */
#pragma once

#include "records/events/MissionsData.h"
#include "records/events/MissionsModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct MissionCompletedEvent : AnalyticsDataEvent {
    MissionCompletedEvent() : AnalyticsDataEvent("mission_completed") {}
    // goal and currentSet are adjacent ints; the second is sent as "mission_set_no", just as
    // given.
    AnalyticsDataEvent& Configure(MissionTarget target, MissionCondition condition, int goal, int currentSet,
                                  MissionCompletion completionType) {
        return Clear()
            .AddParameter("target", target)
            .AddParameter("condition", condition)
            .AddParameter(Keys::Goal, goal)
            .AddParameter("mission_set_no", currentSet)
            .AddParameter("completion", completionType);
    }
};

} // namespace VORN::Tarnox
