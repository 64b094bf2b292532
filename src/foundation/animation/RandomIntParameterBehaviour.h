#pragma once

#include <string>

#include "core/Type.h"
#include "engine/animation/StateBehaviour.h"

namespace VORN {

/// What the behaviours that draw an integer share. Both ends of the range can come up.
class RandomIntParameterBehaviour : public StateBehaviour {
protected:
    void Draw(Animator& animator);

private:
    VORN_REFLECTED;

    std::string _parameterName;
    int _minimum = 0;
    int _maximum = 1;
    int _randomValue = 0;
};

} // namespace VORN
