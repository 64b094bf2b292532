/*
 * The hiding form of the instant transition, which deactivates its targets.
 */
#pragma once

#include "ui/transitions/InstantShowTransition.h"

namespace VORN::Tarnox {

class InstantHideTransition final : public InstantTransition {
public:
    InstantHideTransition() : InstantTransition(false) {}
};

} // namespace VORN::Tarnox
