/*
 * Holds the coin doubler as a plain flag beside the power-up levels, under the same identifier as
 * `UpgradesModel`, which keeps modifiers with an expiry instead.
 */
#pragma once

#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

class UpgradesModelV1 : public ModelBase {
public:
    std::string_view Identifier() const override { return "upgrades"; }
    std::string_view FileName() const override { return {}; }

    bool DoubleCoinsActive = false; ///< The coin doubler was bought.
    OrderedMap<std::string, int> PowerupLevels;
};

} // namespace VORN::Tarnox
