#pragma once

#include "runner/powers/PowerConfigSet.h"
#include "runner/powers/PowerupUpgradeSet.h"

namespace VORN::Tarnox {

/// Picks a power's config by the level that the player has bought.
class UpgradeSystem final : public AssetSystem {
public:
    Ref<PowerConfig> GetJetpackPower() const { return AtOwnedLevel(_jetpackUpgradeSet); }
    Ref<PowerConfig> GetSuperSneakersPower() const { return AtOwnedLevel(_superSneakersUpgradeSet); }
    Ref<PowerConfig> GetMagnetPower() const { return AtOwnedLevel(_magnetUpgradeSet); }
    Ref<PowerConfig> GetDoubleScorePower() const { return AtOwnedLevel(_doubleScoreUpgradeSet); }
    /// Null for an unknown id.
    Ref<PowerConfigSet> GetPowerConfigSet(std::string_view powerupId) const;

private:
    VORN_REFLECTED;
    static Ref<PowerConfig> AtOwnedLevel(const PowerupUpgradeSet& set);

    PowerupUpgradeSet _jetpackUpgradeSet;
    PowerupUpgradeSet _superSneakersUpgradeSet;
    PowerupUpgradeSet _magnetUpgradeSet;
    PowerupUpgradeSet _doubleScoreUpgradeSet;
};

} // namespace VORN::Tarnox
