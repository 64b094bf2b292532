#pragma once

#include "core/DateTime.h"
#include "services/accounts/auth/IAuthClock.h"

namespace VORN::Auth {

class WallClock final : public IAuthClock {
public:
    DateTime NowUTC() const override { return DateTime::UtcNow(); }
};

} // namespace VORN::Auth
