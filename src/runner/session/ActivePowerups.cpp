/*
 * Returns the shared power variables to their idle values and passes changes of the booster's tier
 * on to the run's multiplier.
 */
#include "runner/session/ActivePowerups.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/IntVariable.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void ActivePowerups::Reset() {
    // Removing first keeps a single subscription over many runs; subscribing before the values are
    // set lets the multiplier hear the reset.
    ScoreBoosterTier->OnChanged.RemoveAll(this);
    ScoreBoosterTier->OnChanged.Add(
        this, [](int tier) { AppManagers::CoreRunner().RunMultiplier->UpdateScoreBoosterTier(tier); });
    HeadstartTier->SetValue(0);
    ScoreBoosterTier->SetValue(0);
    DoubleCoinsPowerupActive->SetValue(false);
}

VORN_REFLECT(ActivePowerups, DataAsset) {
    FIELDS(DoubleCoinsPowerupActive, HeadstartTier, ScoreBoosterTier);
}

} // namespace VORN::Tarnox
