#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class ProfileManager;
class ShopManager;

/// The active promotions' badges: their characters and boards wear a limited-time badge until the promotion's time
/// slot ends, and their free items one on the offers.
class PromotionBadges final : public BadgeSource {
public:
    PromotionBadges(ShopManager& shop, ProfileManager& profiles) : _shop(shop), _profiles(profiles) {}

    void TellBadges(InGameNotificationsManager& badges) override;

private:
    ShopManager& _shop;
    ProfileManager& _profiles;
};

} // namespace VORN::Tarnox
