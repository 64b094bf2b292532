#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct CharacterSetSelectionData;
struct TimeSlotStatus;

/// Runs the weekend character hunt. Owned by `AppManagers`.
// TODO(character-hunt): the manager itself; until then it answers as if the feature had nothing on.
class CharacterHuntManager : public Trackable {
public:
    void CharacterHuntLetterPickedUp() {}
    void Initialize() {}
    std::string CurrentWord() const { return {}; }
    bool HasCurrentLetter() const { return false; }
    bool IsCurrentHuntCharacter(std::string_view characterId) const { return false; }
    void ClearEventData() {}
    void ApplyEventData(const CharacterSetSelectionData&, const TimeSlotStatus&, const std::string& eventId) {}
};

} // namespace VORN::Tarnox
