#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Runs the weekend character hunt. Owned by `AppManagers`.
// TODO(character-hunt): the manager itself; until then it answers as if the feature had nothing on.
class CharacterHuntManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
