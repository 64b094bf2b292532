#pragma once

#include "core/Event.h"
#include "core/Ref.h"

#include <optional>

namespace VORN::Tarnox {

struct RewardItemData;

/// Runs the daily word hunt. Owned by `AppManagers`.
// TODO(word-hunt): the manager itself; until then it answers as if the feature had nothing on.
class WordHuntManager : public Trackable {
public:
    void Refresh() {}
    void WordHuntLetterPickedUp() {}
    void Initialize() {}
    int GetCurrentWordIndex() const { return 0; }
    std::optional<char> GetCurrentLetter() const { return std::nullopt; }
    bool HasCurrentLetter() const { return false; }
    std::string CurrentWord() const { return {}; }
    Shared<RewardItemData> CurrentReward() const { return nullptr; }
    /// One for each day of the hunt.
    std::vector<Shared<RewardItemData>> GetWordHuntRewards() const { return {}; }
    /// Whether today's word is found.
    bool HasCompletedHunt() const { return false; }

    Event<> OnWordHuntProgress;
    Event<> OnWordHuntCompleted;
};

} // namespace VORN::Tarnox
