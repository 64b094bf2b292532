#pragma once

#include "core/DateTime.h"

#include <optional>

namespace VORN::Tarnox {

/// What the scheduler asks of the season hunt: when the season shown ends, for the expiries that last as long as the
/// season. The season hunt's own manager answers it.
class SeasonEnd {
public:
    /// By the client time; none while no season is shown.
    virtual std::optional<DateTime> CurrentSeasonEnd() const = 0;

protected:
    ~SeasonEnd() = default;
};

} // namespace VORN::Tarnox
