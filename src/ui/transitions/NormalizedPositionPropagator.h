/*
 * Lets one animated position move several controllers. The two fields are the source, and the base
 * class pushes them when they differ from the last position sent.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/transitions/BasePropagator.h"
#include "ui/transitions/NormalizedPositionController.h"

namespace VORN::Tarnox {

class NormalizedPositionPropagator : public BasePropagator<NormalizedPositionController> {
public:
    Vec2 Position() const { return {XPositionNormalized, YPositionNormalized}; }
    /// Takes effect at once.
    void SetPosition(Vec2 position);

    // A share of the canvas size: 0 is the centre, 0.5 half a width away.
    float XPositionNormalized = 0;
    float YPositionNormalized = 0;

private:
    bool HasPropertiesChanged() const override { return Position() != _pushed; }
    void Sync() override;

    Vec2 _pushed;
};

} // namespace VORN::Tarnox
