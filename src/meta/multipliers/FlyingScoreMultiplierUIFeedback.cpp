/*
 * Runs one step of the feedback queue: it announces a gain of multiplier, waits for the answer
 * that the gain has arrived, then reports the multiplier as updated and ends itself. The answer
 * comes through the delegate handed over in Execute, or at once if nobody listens.
 */
#include "meta/multipliers/FlyingScoreMultiplierUIFeedback.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void FlyingScoreMultiplierUIFeedback::Execute() {
    ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // Without a top bar nobody would ever answer, and the queue would wait for ever.
    if (!multipliers.OnScoreMultiplierIncreased.HasListeners())
        return HandleArrival();
    multipliers.NotifyScoreMultiplierIncreased(_type, _value, {this, &FlyingScoreMultiplierUIFeedback::HandleArrival});
}

void FlyingScoreMultiplierUIFeedback::HandleArrival() {
    // Listeners hear of the new multiplier before the step ends and its callback runs.
    AppManagers::ScoreMultiplier().NotifyScoreMultiplierUpdated();
    Terminate();
}

void FlyingScoreMultiplierUIFeedback::Terminate() {
    const Delegate<> callback = _callback; // Terminating dismisses, which forgets it.
    UIEnqueueFeedback::Terminate();
    // Calls the local copy, as the member is empty by now.
    callback();
}

} // namespace VORN::Tarnox
