#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

// TODO(character-graphics): the runner's model and animation.
class CharacterGraphicsController : public Component {
public:
    void ReloadCharacter() {}
    /// Starts the transition into the run and gives its length in seconds.
    float OnStartRunTransition() { return 0; }
};

} // namespace VORN::Tarnox
