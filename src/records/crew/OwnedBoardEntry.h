#pragma once

#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// The upgrades owned of one board; several may be switched on at once. Upgrade ids are matched exactly.
struct OwnedBoardEntry {
    /// One that is already owned is logged and left alone.
    void AddUpgrade(std::string_view upgradeId, bool automaticallyTurnOn);
    bool HasUpgrade(std::string_view upgradeId) const { return OwnedUpgrades.contains(upgradeId); }
    bool IsUpgradeOn(std::string_view upgradeId) const { return OwnedUpgrades.ValueOr(upgradeId).Value; }
    void SetUpgradeState(std::string_view upgradeId, bool isOn);
    std::vector<std::string> GetActiveUpgrades() const;
    /// An upgrade that is on, or owned for good, on either side ends up so.
    void Merge(const OwnedBoardEntry& otherBoard);

    std::string ID;                                              ///< The board's id.
    OrderedMap<std::string, ExpirableValue<bool>> OwnedUpgrades; ///< True while switched on.
};

} // namespace VORN::Tarnox
