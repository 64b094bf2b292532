#pragma once

#include "core/Event.h"
#include "records/time/CurrentDateTimeClock.h"
#include "records/time/IDateTimeClock.h"

namespace VORN::Tarnox {

/// The time as this device tells it.
class AppClientTime {
public:
    DateTime Now() const { return Clock->Now(); }
    DateTime Today() const { return Now().Date(); }

    Shared<IDateTimeClock> Clock = New<CurrentDateTimeClock>();
    Event<> OnTimeChanged; ///< For whoever replaces the clock to raise.
};

} // namespace VORN::Tarnox
