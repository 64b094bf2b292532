#pragma once

#include "foundation/common/NamedAsset.h"

namespace VORN {

/// Base of the assets that serve as keys, such as entity types and attach points.
class KeyAsset : public NamedAsset {};

} // namespace VORN
