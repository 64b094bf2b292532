#pragma once

#include "core/DateTime.h"

namespace VORN::Auth {

class IAuthClock {
public:
    virtual ~IAuthClock() = default;
    virtual DateTime NowUTC() const = 0;
};

} // namespace VORN::Auth
