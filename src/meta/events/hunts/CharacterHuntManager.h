#pragma once

#include "core/Event.h"
#include "core/Ref.h"

#include <optional>

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct CharacterSetSelectionData;
struct RewardItemData;
struct TimeSlotStatus;

/// Runs the weekend character hunt. Owned by `AppManagers`.
// TODO(character-hunt): the manager itself; until then it answers as if the feature had nothing on.
class CharacterHuntManager : public Trackable {
public:
    void CharacterHuntLetterPickedUp() {}
    void Initialize() {}
    std::string CurrentWord() const { return {}; }
    std::optional<char> GetCurrentLetter() const { return std::nullopt; }
    bool HasCurrentLetter() const { return false; }
    bool IsCurrentHuntCharacter(std::string_view characterId) const { return false; }
    void ClearEventData() {}
    void ApplyEventData(const CharacterSetSelectionData&, const TimeSlotStatus&, const std::string& eventId) {}
    Shared<RewardItemData> CurrentReward() const { return nullptr; }
    std::string LastCompletedCharacterId() const { return {}; }
    /// The names of the hunt's characters, in order; empty while no hunt has a set.
    // TODO(character-hunt): the set of the running hunt.
    std::optional<std::vector<std::string>> CharacterSetNames() const { return std::nullopt; }

    Event<> OnCharacterHuntProgress;
    Event<> OnCharacterHuntCompleted;
};

} // namespace VORN::Tarnox
