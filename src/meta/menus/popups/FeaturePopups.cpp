/*
 * Wires each feature's popup types into the PopupManager it is given, pairing a requirement object
 * with an opening object where the feature has both. Nothing is opened or checked here: the
 * function only creates these objects and hands them over. A type may arrive with one half left
 * null, and the four rewarded types arrive in two calls, one for each half. Some objects are
 * deliberately shared, so that several types, or a requirement and its opening, work on the same
 * instance.
 */
#include "meta/menus/popups/FeaturePopups.h"

#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/crosspromo/CustomPopupRequirementCrossPromotion.h"
#include "meta/ads/crosspromo/PopupOpeningCrossPromotion.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/BasePopupOpeningChallenge.h"
#include "meta/challenges/ChallengeConditions.h"
#include "meta/challenges/screens/PopupOpeningChallengeStarted.h"
#include "meta/challenges/screens/PopupOpeningExternalChallenge.h"
#include "meta/economy/CustomPopupRequirementBuyTrialItem.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/CustomPopupRequirementSurpriseGift.h"
#include "meta/economy/CustomPopupRequirementTimedRiches.h"
#include "meta/economy/CustomPopupRequirementTryItems.h"
#include "meta/economy/PopupOpeningBuyTrialItems.h"
#include "meta/economy/PopupOpeningRewarded.h"
#include "meta/events/calendars/PopupOpeningCalendarStarted.h"
#include "meta/events/calendars/PopupOpeningExternalCalendar.h"
#include "meta/events/live/DailyEventPopups.h"
#include "meta/events/season/PopupOpeningExternalSeasonHunt.h"
#include "meta/events/season/PopupOpeningSeasonStart.h"
#include "meta/store/ShopNavigationContext.h"
#include "meta/store/promotions/CustomPopupRequirementPromotions.h"
#include "meta/store/promotions/PopupOpeningExternalPromotion.h"
#include "meta/store/promotions/PopupOpeningPromotions.h"
#include "meta/store/screens/PopupOpeningExternalOffers.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

// A new feature popup needs its line here. Pass null for the half that the feature doesn't supply,
// as the link requests do with their requirement.
void RegisterFeaturePopups(PopupManager& popups) {
    using enum PopupType;
    // One opening serves all four rewarded types, so any state it holds is common to them.
    const Shared<PopupOpening> rewarded = New<PopupOpeningRewarded>();
    for (const PopupType type :
         {Rewarded_OfflineEarnings, Rewarded_TimedRiches, Rewarded_SurpriseGift, Rewarded_TryItem})
        popups.Register(type, nullptr, rewarded);
    // The challenge popup brings its own requirement along with its opening, while the external
    // request below has an opening only.
    popups.Register(ChallengeStarted, New<CustomPopupRequirementChallenges>(), New<PopupOpeningChallengeStarted>());
    popups.Register(External_Request_GenericChallenge, nullptr, New<PopupOpeningExternalChallenge>());
    popups.Register(CrossPromotion, New<CustomPopupRequirementCrossPromotion>(), New<PopupOpeningCrossPromotion>());
    // The second half of the four rewarded types: the loop above gave them their opening, these
    // calls add the requirement. This relies on Register leaving alone the half that comes as
    // null; if null replaced it, these types would lose their opening here.
    popups.Register(Rewarded_OfflineEarnings, New<CustomPopupRequirementOfflineEarnings>(), nullptr);
    popups.Register(Rewarded_TimedRiches, New<CustomPopupRequirementTimedRiches>(), nullptr);
    popups.Register(Rewarded_SurpriseGift, New<CustomPopupRequirementSurpriseGift>(), nullptr);
    popups.Register(Rewarded_TryItem, New<CustomPopupRequirementTryItems>(), nullptr);
    popups.Register(BuyTrialItems, New<CustomPopupRequirementBuyTrialItem>(), New<PopupOpeningBuyTrialItems>());
    popups.Register(Promotions, New<CustomPopupRequirementPromotions>(), New<PopupOpeningPromotions>());
    popups.Register(External_Request_Promotion, nullptr, New<PopupOpeningExternalPromotion>());
    // The store's Offers tab, for a campaign link.
    popups.Register(External_Request_Offers, nullptr, New<PopupOpeningExternalOffers>());
    // The calendar popup, from the queue and from a link.
    popups.Register(Calendar, nullptr, New<PopupOpeningCalendarStarted>());
    popups.Register(External_Request_Calendar, nullptr, New<PopupOpeningExternalCalendar>());
    // The season's welcome, and the hunts screen from a link; its end takes the plain opening above.
    popups.Register(SeasonStarted, nullptr, New<PopupOpeningSeasonStart>());
    popups.Register(External_Request_SeasonHunt, nullptr, New<PopupOpeningExternalSeasonHunt>());
    // The day's event, announced once a start until its tab has been seen.
    const Shared<DailyEventPopupRequirement> dailyEvent = New<DailyEventPopupRequirement>();
    // The opening gets the very requirement that the queue checks, not a second one, so both read
    // and change the same state.
    popups.Register(DailyEvent, dailyEvent, New<PopupOpeningDailyEvent>(dailyEvent));
}

} // namespace VORN::Tarnox
