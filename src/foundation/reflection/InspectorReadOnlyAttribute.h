#pragma once

#include "core/Type.h"

namespace VORN {

struct InspectorReadOnlyAttribute : Attribute {};

} // namespace VORN
