#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace VORN {

class SceneObject;

/// A moment in a clip at which the method `Call` is called on every component of the animated object that has it.
/// The method gets the argument that fits its parameter.
struct AnimationEvent {
    float Time = 0; ///< Seconds.
    std::string Call;
    float Number = 0;
    std::string Text;
    Ref<VORN::Object> Object;

    void Send(SceneObject& receiver) const;
};

} // namespace VORN
