/*
 * Answers which upgrades a board has in the catalogue and which powers it brings to a run, joining
 * catalogue data with the owned entry's switches.
 */
#include "meta/crew/AvailableBoard.h"

#include "core/Text.h"

namespace VORN::Tarnox {

bool AvailableBoard::HasUpgrade(std::string_view upgradeId) const {
    return EqualsIgnoreCase(upgradeId, DefaultSkinId) || Data->GetUpgrade(upgradeId);
}

std::vector<HoverboardPower> AvailableBoard::GetSelectedPowers() const {
    std::vector<HoverboardPower> powers;
    const auto add = [&](const Shared<BoardVariationData>& variation) {
        if (variation)
            powers.push_back({variation->PowerType, variation->CustomPowerEffectId});
    };
    // The board's own power goes in whether or not the board is owned.
    add(Data->DefaultVariation);
    for (const auto& upgrade : Data->Upgrades) {
        if (IsUpgradeOn(upgrade->ID))
            add(upgrade->Variation);
    }
    return powers;
}

} // namespace VORN::Tarnox
