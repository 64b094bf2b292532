/*
 * Gathers what a run earns and spends, and freezes its score at the end. Points and coins go
 * through variable groups that also split them by board use, so SetHoverboardActive must reach
 * both groups to keep the split in step with the flag.
 */
#include "runner/session/RunSessionData.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/profile/UserStatsModel.h"

namespace VORN::Tarnox {

namespace {

// With 5 available and 3 asked, 2 stay and the result is -2; with 2 available and 5 asked, none
// stay and 3 are left to pay.
int Consume(int& available, int request) {
    return request - std::exchange(available, std::max(available - request, 0));
}

} // namespace

void RunSessionData::AddCoins(float coins) {
    if (coins != 0)
        Coins.Add(coins);
}

void RunSessionData::AddPoints(float points) {
    if (points <= 0)
        return;
    _prevPoints = Points.Current.Value();
    Points.Add(points);
}

void RunSessionData::AddLootbox(const std::string& id, int priority) {
    LootboxQueue.AddPendingLootBox(id, RewardOrigin::Run, priority, false);
}

int RunSessionData::ConsumeKeysAndGetRemaining(int keys) {
    return Consume(AvailableKeysForUse, keys);
}

int RunSessionData::ConsumeCoinsAndGetRemaining(int coins) {
    return Consume(AvailableCoinsForUse, coins);
}

void RunSessionData::SetEndGameScore(int multiplier) {
    MultiplierUsed = multiplier;
    EndGamePoints = New<RunVariableGroup>();
    // Each variable is copied by itself, since the group's own Add would count the parts into the
    // total again. The multiplier is recorded but not applied.
    for (const auto variable : {&RunVariableGroup::Current, &RunVariableGroup::OnBoard, &RunVariableGroup::OnRunning})
        (*EndGamePoints.*variable).Add(static_cast<float>((Points.*variable).Value()));
    // A score equal to the old record is not a new one.
    IsNewHighScore = AppManagers::Profiles().Current->Stats->Highscore < EndScore();
}

void RunSessionData::SetHoverboardActive(bool active) {
    HoverboardActive = active;
    Coins.SetIsOnBoard(active);
    Points.SetIsOnBoard(active);
}

void RunSessionData::Initialize() {
    Points.Reset();
    Coins.Reset();
}

void RunSessionData::Reset() {
    Coins.Reset();
    Points.Reset();
    AvailableKeysForUse = 0;
    BonusCoins = 0;
    LootboxQueue = {};
    _prevPoints = 0;
    Distance = 0;
}

} // namespace VORN::Tarnox
