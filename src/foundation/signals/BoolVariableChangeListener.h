/*
 * Extends the flag listener with separate events for true and false, next to the base's event that
 * carries the value.
 */
#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/VariableChangeListener.h"

namespace VORN {

class BoolVariableChangeListener final : public VariableChangeListener<BoolVariable> {
private:
    VORN_REFLECTED;

    void HandleChange(bool value) override;

    EngineEvent<> _onTrue;
    EngineEvent<> _onFalse;
};

} // namespace VORN
