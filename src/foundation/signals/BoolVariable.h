#pragma once

#include "foundation/signals/EventVariable.h"
#include "foundation/signals/VariableReference.h"

namespace VORN {

class BoolVariable : public EventVariable<bool> {
public:
    /// Sets the value and announces it even when it has not changed.
    void Raise(bool value);
};

using BoolReference = VariableReference<BoolVariable>;

} // namespace VORN
