/*
 * Pairs a tooltip identifier with the template that the tooltip manager spawns for it.
 */
#pragma once

#include "core/Ref.h"
#include "records/menus/UserIngameCommunicationData.h"

namespace VORN::Tarnox {

class TooltipTemplate;

struct TooltipMapping {
    TooltipIdentifier ID = TooltipIdentifier::None;
    Ref<TooltipTemplate> Tooltip; ///< The template.
};

} // namespace VORN::Tarnox
