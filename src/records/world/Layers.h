#pragma once

#include "engine/scene/LayerMask.h"

namespace VORN::Tarnox {

/// An object layer by name. Its number is looked up on first use.
class Layer {
public:
    constexpr explicit Layer(std::string_view name) : _name(name) {}

    int Value() const {
        if (_index < 0) {
            _index = LayerMask::NameToLayer(_name);
        }
        return _index;
    }
    LayerMask Mask() const { return LayerMask::Of(Value()); }

private:
    std::string_view _name;
    mutable int _index = -1;
};

namespace Layers {
inline const Layer CharacterNoCollision{"CharacterNoCollision"};
inline const Layer Character{"Character"};
inline const Layer CharacterTrigger{"CharacterTrigger"};
inline const Layer Environment{"Environment"};
inline const Layer EnvironmentTrigger{"EnvironmentTrigger"};
inline const Layer Entity{"Entity"};
inline const Layer EntityTrigger{"EntityTrigger"};
inline const Layer LanePushTrigger{"LanePushTrigger"};
inline const Layer Default{"Default"};
inline const Layer UI{"UI"};
inline const Layer UI3D{"3DUI"};
inline const Layer UI3DOrtho{"3DUIOrtho"};
inline const Layer Ground{"Ground"};
inline const Layer UpperFloor{"UpperFloor"};
inline const Layer Pickup{"Pickup"};
} // namespace Layers

/// The tag of colliders that the runner runs up and down.
inline constexpr std::string_view RampTag = "Ramp";

} // namespace VORN::Tarnox
