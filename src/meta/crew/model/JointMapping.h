/*
 * Pairs a joint, given by name, with a scene object.
 */
#pragma once

#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

struct JointMapping {
    std::string JointName;
    Ref<SceneObject> Instance;
};

} // namespace VORN::Tarnox
