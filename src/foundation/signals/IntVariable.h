/*
 * Overrides the setter so that an assignment also records its step, and names the matching
 * reference type.
 */
#pragma once

#include "foundation/signals/EventVariable.h"
#include "foundation/signals/VariableReference.h"

namespace VORN {

class IntVariable : public EventVariable<int> {
public:
    void SetValue(int value) override;
};

using IntReference = VariableReference<IntVariable>;

} // namespace VORN
