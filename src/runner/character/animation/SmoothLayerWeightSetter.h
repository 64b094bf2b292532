#pragma once

#include "engine/scene/Component.h"
#include "runner/world/effects/SmoothFloat.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

/// Fades the layer weights of the animator beside it.
class SmoothLayerWeightSetter final : public Component {
public:
    void SetWeight(int layerIndex, float weight) { SetWeight(layerIndex, weight, _smoothTime); }
    /// A duration of 0 arrives with the next update.
    void SetWeight(int layerIndex, float weight, float duration);

private:
    VORN_REFLECTED;

    struct Fade {
        int Layer = 0;
        SmoothFloat Weight;
    };

    void OnCreate() override;
    void Update() override;
    /// Says whether the fade has arrived.
    bool Advance(Fade& fade) const;

    float _smoothTime = 0.1f;
    float _snappingThreshold = 0.1f;
    std::vector<Fade> _weights;
    Ref<Animator> _animator;
};

} // namespace VORN::Tarnox
