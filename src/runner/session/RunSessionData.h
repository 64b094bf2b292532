#pragma once

#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/PendingLootboxes.h"
#include "runner/session/RunVariableGroup.h"

namespace VORN::Tarnox {

/// What the current run has earned; it reaches the wallet only when the run ends. `CoreRunnerManager` owns the one
/// that serves every run.
class RunSessionData {
public:
    int TotalCoins() const { return Coins.Current.Value() + BonusCoins; }
    /// The points before the last addition.
    int64_t PrevPointsEarned() const { return _prevPoints; }
    /// 0 until the end score is set.
    int EndScore() const { return EndGamePoints ? EndGamePoints->Current.Value() : 0; }

    void AddCoins(float coins);
    /// Ignores anything but a gain.
    void AddPoints(float points);
    void AddKeys(int keys) { AvailableKeysForUse += keys; }
    void AddLootbox(const std::string& id, int priority);
    /// Replaces the bonus; it does not add up.
    void AddBonusCoins(int coins) { BonusCoins = coins; }
    /// Spend from the run, and return how much of the request is left to pay: zero or less when the run covered it.
    int ConsumeKeysAndGetRemaining(int keys);
    int ConsumeCoinsAndGetRemaining(int coins);

    /// Fixes the run's result and compares it with the profile's high score.
    void SetEndGameScore(int multiplier);
    void ResetNewHighscore() { IsNewHighScore = false; }
    void SetHoverboardActive(bool active);

    /// Points and coins back to 0.
    void Initialize();
    /// Also keys, bonus, boxes and distance. The last result stays, for the end screen.
    void Reset();

    CharacterOutfitIdentifier CharacterInRun;
    std::string HoverboardInRun;
    float Distance = 0; ///< From the run's start, across world shifts.
    int AvailableKeysForUse = 0;
    int AvailableCoinsForUse = 0;
    PendingLootboxes LootboxQueue;
    int BonusCoins = 0;
    int MultiplierUsed = 0;
    RunVariableGroup Points;
    RunVariableGroup Coins;
    Shared<RunVariableGroup> EndGamePoints; ///< Empty until the first end score is set.
    bool IsNewHighScore = false;
    bool PausedRunOnce = false;
    bool HoverboardActive = false;

private:
    int64_t _prevPoints = 0;
};

} // namespace VORN::Tarnox
