/*
 * Exposes the three power variables to reflection, by name.
 */
#include "runner/powers/ActivePowerups.h"

namespace VORN::Tarnox {

VORN_REFLECT(ActivePowerups, DataAsset) {
    FIELDS(DoubleCoinsPowerupActive, HeadstartTier, ScoreBoosterTier);
}

} // namespace VORN::Tarnox
