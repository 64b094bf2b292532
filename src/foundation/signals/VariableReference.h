#pragma once

#include "core/Math.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

/// A field that data fills with either a constant or a variable; the variable wins.
template <class VariableType>
struct VariableReference {
    using T = typename VariableType::ValueType;

    T Value() const { return Variable ? Variable->Value() : Constant; }
    operator T() const { return Value(); }
    void SetValue(T value) {
        if (Variable) {
            Variable->SetValue(value);
        } else {
            Constant = value;
        }
    }

    static void Describe(TypeBuilder<VariableReference>& type) { FIELDS(Constant, Variable); }

    T Constant{};
    Ref<VariableType> Variable;
};

} // namespace VORN
