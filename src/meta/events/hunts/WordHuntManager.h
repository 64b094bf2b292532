#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "meta/events/hunts/WordHuntInstanceData.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct RewardItemData;

/// Takes a word for a letter hunt: lower case, and only letters a to z. Any other word is logged once by the log
/// given, and gives none.
std::optional<std::string> ToHuntWord(std::string_view word, const Log& log, std::set<std::string>& logged);

/// Runs the daily word hunt. Owned by `AppManagers`.
class WordHuntManager : public Trackable {
public:
    WordHuntManager();

    void Initialize();
    /// Today's word, reward and end, from the word-hunt slot and the streak; closed on a day before the last one seen.
    void Refresh();
    /// The occurrence of the word-hunt slot; 0 while it is not happening.
    int GetCurrentWordIndex() const;
    /// No value when the hunt has no usable word.
    std::optional<std::string> GetCurrentWord() const;
    /// One letter collected in a run; nothing once the word is complete.
    void WordHuntLetterPickedUp();
    void NotifyLetterUpdated() { OnWordHuntProgress.Raise(); }
    void NotifyWordHuntCompleted();
    /// One for each day of the streak, the last for any longer one; empty when the hunt has none.
    std::vector<Shared<RewardItemData>> GetWordHuntRewards() const;

    std::optional<char> GetCurrentLetter() const { return WordHuntInstance.GetCurrentLetter(); }
    bool HasCurrentLetter() const { return GetCurrentLetter().has_value(); }
    bool HasCompletedHunt() const { return WordHuntInstance.HasCompletedHunt(); }
    /// Empty without a word.
    std::string CurrentWord() const { return WordHuntInstance.CurrentWord.value_or(""); }
    Shared<RewardItemData> CurrentReward() const { return WordHuntInstance.CurrentReward; }

    WordHuntInstanceData WordHuntInstance;
    Event<> OnWordHuntProgress;
    Event<> OnWordHuntCompleted;

private:
    Log _logger;
    mutable std::set<std::string> _loggedWords; ///< Each word that is not a hunt word is logged once.
};

} // namespace VORN::Tarnox
