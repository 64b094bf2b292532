#pragma once

#include "runner/analytics/RunStats.h"
#include "runner/analytics/RunStatsGroup.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

class ProfileModel;

/// The parameters that several of the run's analytics events share. Those that read the profile need an active one.
namespace RunEventParameters {

using Keys = AnalyticsDataEvent::Keys;

const ProfileModel& Profile();

// The stretches that the segment's event and the game's have in common.
void AddLength(AnalyticsDataEvent& event, int runNumber, const RunStatsGroup& stats);
void AddItems(AnalyticsDataEvent& event, const RunStatsGroup& stats);
void AddResult(AnalyticsDataEvent& event, const RunStatsGroup& stats);
AnalyticsDataEvent& AddSetting(AnalyticsDataEvent& event, const RunStats& runStats);

} // namespace RunEventParameters
} // namespace VORN::Tarnox
