#pragma once

#include "foundation/settings/ISettingsReader.h"

namespace VORN {

/// The place that tools would write to. The game only reads.
class ISettingsReadWriter : public virtual ISettingsReader {};

} // namespace VORN
