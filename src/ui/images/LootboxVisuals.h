#pragma once

#include "ui/images/IDReferencedItemVisuals.h"

namespace VORN::Tarnox {

class LootboxVisuals : public IDReferencedItemVisuals {};

} // namespace VORN::Tarnox
