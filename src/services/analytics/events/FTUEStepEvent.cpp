/*
 * Lists the FTUEStep enumerators for the reflection of core/Reflect.h; keep the list in step with
 * the enum, in the same order.
 */
#include "services/analytics/events/FTUEStepEvent.h"

#include "core/Reflect.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {

VORN_ENUM(FTUEStep, None, TapToPlay, Jump1, Jump2, Roll1, Roll2, Left1, Right1, Right2, Left2, FirstHighScore,
          UseHoverboard, TokenBoxPopup, TokenBoxClaimed, GreatRun, ConnectAndCollect, NeedHelpHoverboards,
          PlayWithFriends, RateVizuzuZivarov, GetHigherScores, DataHandleShown, SyncProgress);

} // namespace VORN::Tarnox
