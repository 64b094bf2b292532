#pragma once

#include "core/Attributed.h"

namespace VORN {

/// Shows an enumeration as a set of flags.
struct FlagEnumCustomDrawer : Attribute {};

} // namespace VORN
