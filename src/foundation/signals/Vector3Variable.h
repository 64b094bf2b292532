/*
 * Defines the vector variable asset and a field type that takes a constant or such a variable.
 */
#pragma once

#include "foundation/signals/EventVariable.h"
#include "foundation/signals/VariableReference.h"

namespace VORN {

class Vector3Variable : public EventVariable<Vec3> {};

using Vector3Reference = VariableReference<Vector3Variable>;

} // namespace VORN
