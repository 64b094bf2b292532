#pragma once

namespace VORN::Tarnox {

/// Where a part of the score multiplier comes from: the missions' sets, the crew's bonus, what is equipped, the run.
enum class ScoreMultiplierType {
    None,
    PermanentMissionSetMultiplier,
    BonusCrewMultiplier,
    EquippedMultiplier,
    InRunMultiplier
};

} // namespace VORN::Tarnox
