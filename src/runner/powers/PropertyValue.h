/*
 * Pairs a property with the amount one power contributes.
 */
#pragma once

#include "runner/powers/PropertyType.h"

namespace VORN::Tarnox {

struct PropertyValue {
    Ref<Tarnox::PropertyType> PropertyType;
    float Value = 0;
};

} // namespace VORN::Tarnox
