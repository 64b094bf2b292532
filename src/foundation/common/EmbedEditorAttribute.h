#pragma once

#include "core/Attributed.h"

namespace VORN {

/// Shows the panel of the asset that the field refers to in place.
struct EmbedEditorAttribute : Attribute {};

} // namespace VORN
