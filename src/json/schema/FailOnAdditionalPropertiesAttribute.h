#pragma once

#include "core/Type.h"

namespace VORN {

/// On a record type: members that match no field are invalid.
struct FailOnAdditionalPropertiesAttribute : Attribute {};

} // namespace VORN
