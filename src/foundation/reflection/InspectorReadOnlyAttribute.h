/*
 * Carries no data, so its presence on a member is the whole message.
 */
#pragma once

#include "core/Attributed.h"

namespace VORN {

struct InspectorReadOnlyAttribute : Attribute {};

} // namespace VORN
