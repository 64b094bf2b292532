/*
 * Registers the enumerator names of the popup types and placements for reflection; PopupEntry
 * reads its type by these names.
 */
#include "records/menus/PopupType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(PopupType, None, RateUs, BuyTrialItems, DataDeletionRequest, FTUE_CloudSave, FTUE_Connect, AppUpdate,
          SeasonOver, SeasonStarted, Promotions, Rewarded_OfflineEarnings, Rewarded_TimedRiches, Rewarded_SurpriseGift,
          Rewarded_TryItem, ChallengeStarted, CrossPromotion, Calendar, External_Request_GenericChallenge,
          External_Request_SeasonHunt, External_Request_Calendar, External_Request_Promotion, External_Request_Offers,
          DailyEvent);
// Registered as flags because values combine: Pre | EndRun is 1 | 4 = 5, which has no enumerator
// of its own.
VORN_FLAGS(PopupPlacement, None, Pre, Post, EndRun);

} // namespace VORN::Tarnox
