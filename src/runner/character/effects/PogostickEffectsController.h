#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

class SmoothFollow;

/// The cloud that trails the pogo stick and sways. The sway is added each frame just after the cloud's follower has set
/// its pose, which would otherwise undo it.
class PogostickEffectsController final : public Component {
public:
    void AttachToPogostick(const ModelAttachPoints& modelAttachPoints);
    void Dettach();

private:
    VORN_REFLECTED;

    void Sway();

    float _cloudRotationIntensity = 5.5f; ///< Degrees.
    Ref<SmoothFollow> _cloud;
    Ref<ModelAttachPointType> _cloudAttachPoint;
    float _extraRotationSpeed = 0;
    float _extraRotationOffset = 0;
};

} // namespace VORN::Tarnox
