/*
 * Drives the alpha of several canvas groups from one field, pushing again when it differs from the
 * last push.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "ui/transitions/BasePropagator.h"

namespace VORN::Tarnox {

class AlphaPropagator : public BasePropagator<CanvasGroup> {
public:
    float Alpha = 1; ///< Snaps to 0 or 1 within 0.01.

private:
    bool HasPropertiesChanged() const override { return Alpha != _pushed; }
    void Sync() override;

    float _pushed = 1;
};

} // namespace VORN::Tarnox
