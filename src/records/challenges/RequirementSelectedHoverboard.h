/*
 * Gives hoverboard selection a requirement type of its own, with inherited behaviour and
 * constructors.
 */
#pragma once

#include "records/challenges/RequirementSelectedItem.h"

namespace VORN::Tarnox {

class RequirementSelectedHoverboard final : public RequirementSelectedItem {
public:
    using RequirementSelectedItem::RequirementSelectedItem;
};

} // namespace VORN::Tarnox
