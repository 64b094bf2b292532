#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class AuthManager;
class ProfileManager;

/// The store's free gifts: the free loot box, the free token box while tokens are missing, and the weekly gift of a
/// player signed in with the social provider.
class FreeGiftBadges final : public BadgeSource {
public:
    FreeGiftBadges(AuthManager& auth, ProfileManager& profiles) : _auth(auth), _profiles(profiles) {}

    void TellBadges(InGameNotificationsManager& badges) override;

private:
    AuthManager& _auth;
    ProfileManager& _profiles;
};

} // namespace VORN::Tarnox
