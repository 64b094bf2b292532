#pragma once

#include "core/DateTime.h"
#include "records/time/IDateTimeClock.h"

#include <mutex>

namespace VORN::Tarnox {

/// A reading that is taken anew at most once a second, and at once when the device clock jumps back. Any thread.
class OneSecondCache {
public:
    template <class Read>
    DateTime Get(Read read) const {
        const DateTime now = DateTime::UtcNow();
        const std::scoped_lock lock(_mutex);
        if (now < _readAt || now - _readAt > TimeSpan::FromSeconds(1)) {
            _readAt = now;
            _nowCache = read();
        }
        return _nowCache;
    }

private:
    mutable std::mutex _mutex;
    mutable DateTime _readAt;
    mutable DateTime _nowCache;
};

/// The device's local time. Cached, because the zone conversion is costly and the game asks many times a frame.
class CurrentDateTimeClock final : public IDateTimeClock {
public:
    DateTime Now() const override { return _cache.Get(&DateTime::Now); }
    bool Compare(const IDateTimeClock* other) const override {
        return dynamic_cast<const CurrentDateTimeClock*>(other);
    }

private:
    OneSecondCache _cache;
};

} // namespace VORN::Tarnox
