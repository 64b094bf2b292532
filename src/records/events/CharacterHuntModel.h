#pragma once

#include "records/profile/ModelBase.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class WordHuntModel;

/// Progress in the running character hunt.
class CharacterHuntModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "character_hunt.json";

    std::string_view Identifier() const override { return "characterHunt"; }
    std::string_view FileName() const override { return FilePath; }

    void IncrementLetterIndex();
    /// Moves on to the next name, but not past position `cap`.
    void IncrementWordIndex(int cap);

    void AddPendingCharacterRewards(int value);
    void ClearPendingcharacterRewards();
    /// Both give -1 when nothing is pending.
    int PeekNextPendingCharacterReward() const;
    int DequeueNextPendingCharacterReward();

    /// The letters of the current name as a word hunt's progress, for the word hunt's widgets; a copy.
    Shared<WordHuntModel> ToWordHuntModel() const;
    /// Takes the other's progress, without saving.
    void OverrideWith(const CharacterHuntModel& model);

    /// The occurrence that this progress belongs to. A merge takes all five fields from the copy with the later
    /// start, or at the same start the further name and letter.
    DateTime CurrentEventStart;
    int CurrentWordIndex = 0;                   ///< The name being spelt, from 0; past the sequence: none.
    int CurrentLetterIndex = 0;                 ///< The letters of that name collected, from 0.
    bool HasCompletedPreviousCharacter = false; ///< False after a skip.
    std::vector<int> PendingCharacterRewards;   ///< Positions of names whose reward is still to show, oldest first.
};

} // namespace VORN::Tarnox
