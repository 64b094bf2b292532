#pragma once

#include "core/Type.h"

// Constraints for a record's JSON schema. They have no effect on reading or writing.

namespace VORN {

/// On a record type: tooling validates its data.
struct ValidatableDataAttribute : Attribute {};

} // namespace VORN
