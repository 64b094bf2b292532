#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

/// Runs the weekend character hunt. Owned by `AppManagers`.
// TODO(character-hunt): the manager itself; until then it answers as if the feature had nothing on.
class CharacterHuntManager : public Trackable {
public:
    void CharacterHuntLetterPickedUp() {}
    void Initialize() {}
    std::string CurrentWord() const { return {}; }
    bool HasCurrentLetter() const { return false; }
};

} // namespace VORN::Tarnox
