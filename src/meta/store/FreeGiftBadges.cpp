/*
 * Raises badges for the store gifts that can be had at the moment. The three checks are
 * independent, so a call adds or updates between none and four notifications; it takes none back.
 */
#include "meta/store/FreeGiftBadges.h"

#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {

void FreeGiftBadges::TellBadges(InGameNotificationsManager& badges) {
    using Helper = InGameNotificationsHelper;
    if (ShopManager::IsFreeLootBoxAvailable())
        badges.AddOrUpdateNotification(Helper::FreeLootboxNotification(), UINotificationType::Generic, DateTime(),
                                       true);
    // The box is offered only while some required token is missing. One gift raises two
    // notifications, each under its own id.
    if (!ShopManager::HasCollectedFreeTokenBox() && !CharactersManager::AreAllRequiredTokensOwned()) {
        badges.AddOrUpdateNotification(Helper::FreeTokenBoxGift(), UINotificationType::Generic, DateTime(), true);
        badges.AddOrUpdateNotification(Helper::FreeTokenBoxMain(), UINotificationType::Generic, DateTime(), true);
    }
    const Shared<ProfileModel>& profile = _profiles.Current;
    // The order matters: the profile may be null and is tested before it is asked about social
    // rewards.
    if (_auth.IsConnectedToProvider(Auth::AuthProvider::Facebook) && profile && profile->AllowsSocialRewards() &&
        ShopManager::IsFacebookWeeklyGiftAvailable())
        badges.AddOrUpdateNotification(Helper::WeeklyFacebookGift(), UINotificationType::Generic, DateTime(), true);
}

} // namespace VORN::Tarnox
