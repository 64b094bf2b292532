#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "meta/economy/Spending.h"
#include "meta/events/hunts/CharacterHuntInstanceData.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct CharacterSetSelectionData;
struct Currency;
struct RewardItemData;

/// Runs the weekend character hunt: while a live event selects a set of characters, the player spells their ids one
/// after another, each completed name paying a box. Owned by `AppManagers`; main thread only. The sequence and the
/// event's id live in memory and are rebuilt by each processing of the game data; the progress is the profile's.
class CharacterHuntManager : public Trackable {
public:
    /// What a paid skip came to.
    enum class SkipResult { Skipped, NotEnoughCurrency, Unavailable };

    CharacterHuntManager();

    void Initialize();
    /// Forgets the sequence and the event; the processing calls it before it applies the events.
    void ClearEventData();
    /// For a happening event whose occurrence selects a set. A later occurrence (a later start date) starts the hunt
    /// afresh; the same one keeps its progress; an earlier one, reached by a clock set back, finds the hunt closed.
    void ApplyEventData(const CharacterSetSelectionData& selectionData, const TimeSlotStatus& status,
                        const std::string& eventId);
    /// The set's ids in order, the free places filled from the filler set from the selection's index on. A set that
    /// is missing, or has free places and no fillers, gives an empty sequence; an id that is not a hunt word is left
    /// out.
    void BuildCharacterHuntSet(const CharacterSetSelectionData* selectionData);
    /// Today's name and reward, and the event mark of the hunted character.
    void Refresh();
    /// Of the event that supplies the hunt; not happening when none does.
    TimeSlotStatus GetCharacterHuntTimeStatus() const;
    /// The event that supplies the hunt, as processed; before any processing (while an old save is imported), the
    /// first event of the game data whose occurrence now selects a set.
    static TimeSlotStatus FindCharacterHuntTimeStatus();

    /// One letter collected in a run; nothing without a name or once it is complete.
    void CharacterHuntLetterPickedUp();
    /// Moves past the current name without reward; nothing when it cannot be skipped.
    void CharacterHuntCharacterSkipped();
    /// There is a current name and one after it: the last name, and a hunt that has ended or is closed, cannot be
    /// skipped.
    bool CanSkipCharacter() const;
    /// Takes the skip's price from the wallet and skips; charges nothing unless it skips. A short wallet opens the
    /// offer of what is missing as `shortfall` says.
    SkipResult TrySkipWithCurrency(ShortfallOffer shortfall = {});
    /// The ad "skipCharacter" may pay a skip now: there is one to make, the placement exists and is not capped, and
    /// the hunted character is in the catalogue.
    bool IsSkipByAdOffered() const;
    bool IsCurrentHuntCharacter(std::string_view characterId) const;
    /// Takes the oldest completed name whose box has not been opened yet; its position in the sequence, or -1.
    int HandleCharacterHuntRewardClaimed();
    /// Null when the hunt has no data.
    Shared<Currency> GetCharacterHuntSkipCost() const;
    /// The ids of the hunt's characters, in order; empty while no event selects a set.
    const std::vector<std::string>& GetCharacterSet() const { return _characterHuntSet; }
    /// The live event that supplies the hunt; empty when none.
    const std::string& GetCharacterHuntEventId() const { return _characterHuntEventId; }
    /// The position in the sequence of the current name, as stored.
    int GetCurrentWordIndex() const;

    void NotifyCharacterHuntProgress() { OnCharacterHuntProgress.Raise(); }
    void NotifyCharacterHuntCompleted() { OnCharacterHuntCompleted.Raise(); }

    std::optional<char> GetCurrentLetter() const { return CharacterHuntInstance.GetCurrentLetter(); }
    bool HasCurrentLetter() const { return GetCurrentLetter().has_value(); }
    bool HasCompletedHunt() const { return CharacterHuntInstance.HasCompletedHunt(); }
    /// The current name in lower case; empty without one.
    std::string CurrentWord() const { return CharacterHuntInstance.CurrentWord.value_or(""); }
    Shared<RewardItemData> CurrentReward() const { return CharacterHuntInstance.CurrentReward; }

    CharacterHuntInstanceData CharacterHuntInstance;
    std::string LastCharacterCompleted; ///< The name completed last, in lower case; empty before any.
    Event<> OnCharacterHuntProgress;
    Event<> OnCharacterHuntCompleted;

private:
    void Skip();

    std::vector<std::string> _characterHuntSet;
    std::string _characterHuntEventId;
    Log _logger;
    mutable std::set<std::string> _loggedWords; ///< Each id that is not a hunt word is logged once.
};

} // namespace VORN::Tarnox
