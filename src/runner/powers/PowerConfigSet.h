#pragma once

#include "foundation/signals/IntVariable.h"
#include "runner/powers/PowerConfig.h"

namespace VORN::Tarnox {

/// A power's configs, by upgrade level.
class PowerConfigSet final : public DataAsset {
public:
    /// The level is clamped into the set.
    Ref<PowerConfig> GetPowerAtLevel(int level) const {
        return _powerLevels.at(std::clamp<ptrdiff_t>(level, 0, std::ssize(_powerLevels) - 1));
    }
    /// At the level that the set's own variable holds.
    Ref<PowerConfig> GetPower() const { return GetPowerAtLevel(_powerLevelVariable.Value()); }

private:
    VORN_REFLECTED;

    IntReference _powerLevelVariable; ///< The level that `GetPower` reads; out of range, the nearest level.
    std::vector<Ref<PowerConfig>> _powerLevels;
};

} // namespace VORN::Tarnox
