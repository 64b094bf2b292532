#pragma once

#include "runner/powers/PowerConfig.h"

namespace VORN::Tarnox {

/// A power's configs, by upgrade level.
class PowerConfigSet final : public DataAsset {
public:
    /// The level is clamped into the set.
    Ref<PowerConfig> GetPowerAtLevel(int level) const {
        return _powerLevels.at(std::clamp<ptrdiff_t>(level, 0, std::ssize(_powerLevels) - 1));
    }

private:
    VORN_REFLECTED;

    std::vector<Ref<PowerConfig>> _powerLevels;
};

} // namespace VORN::Tarnox
