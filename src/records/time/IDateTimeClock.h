#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// Where the client time comes from.
class IDateTimeClock {
public:
    virtual ~IDateTimeClock() = default;

    virtual DateTime Now() const = 0;
    /// Whether `other`, which may be null, is the same clock.
    virtual bool Compare(const IDateTimeClock* other) const = 0;
};

} // namespace VORN::Tarnox
