/*
 * Gives trophies their own asset type, with everything inherited from its base.
 */
#pragma once

#include "ui/images/IDReferencedItemVisuals.h"

namespace VORN::Tarnox {

class TrophyVisuals : public IDReferencedItemVisuals {};

} // namespace VORN::Tarnox
