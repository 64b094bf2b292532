/*
 * Defines the steps of the first-time flow and the ftue_step event that reports one of them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// The steps of a new player's first minutes.
enum class FTUEStep {
    // Values are implicit, from 0 for None to 21 for SyncProgress, so a step inserted in the
    // middle shifts the numbers of those after it.
    None,
    TapToPlay,
    Jump1,
    Jump2,
    Roll1,
    Roll2,
    Left1,
    Right1,
    Right2,
    Left2,
    FirstHighScore,
    UseHoverboard,
    TokenBoxPopup,
    TokenBoxClaimed,
    GreatRun,
    ConnectAndCollect,
    NeedHelpHoverboards,
    PlayWithFriends,
    RateVizuzuZivarov,
    GetHigherScores,
    DataHandleShown,
    SyncProgress
};

struct FTUEStepEvent : AnalyticsDataEvent {
    FTUEStepEvent() : AnalyticsDataEvent("ftue_step") {}
    AnalyticsDataEvent& Configure(FTUEStep step) { return Clear().AddParameter("step", step); }
};

} // namespace VORN::Tarnox
