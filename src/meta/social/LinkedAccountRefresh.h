#pragma once

#include "core/Task.h"

namespace VORN::Tarnox {

/// What a new link to a sign-in provider brings up to date besides the profile, the player's name and the friends:
/// the tournament and the challenges, which rank the linked account. The app makes one; this room reaches it as
/// `AppManagers::LinkedAccount()`.
class LinkedAccountRefresh {
public:
    virtual ~LinkedAccountRefresh() = default;
    /// Fetched beside the name and the friends.
    virtual AnyTask Fetch() = 0;
    /// Sent once those have come, before the merged profile is announced.
    virtual Task<> Submit() = 0;
};

} // namespace VORN::Tarnox
