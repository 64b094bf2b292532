#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"
#include <span>

namespace VORN {

class IntVariable;
class VornRandom;
} // namespace VORN

namespace VORN::Tarnox {

namespace StateBehaviourUtility {

/// The base layer always is, any other while it has weight. Behaviours on an inactive layer stay silent.
bool IsLayerActive(const Animator& animator, int layerIndex);

} // namespace StateBehaviourUtility

/// Draws the parameter by which a state picks among its clips. No draw remembers the one before.
class BaseAnimatorRandomizer : public StateBehaviour {
public:
    void SetParameter(Animator& animator) const;
    virtual void Reset(Animator& animator);

protected:
    virtual int GetRandomAnimation(VornRandom& random) const = 0;

private:
    VORN_REFLECTED;

    std::string _selectionParameter;
};

} // namespace VORN::Tarnox
