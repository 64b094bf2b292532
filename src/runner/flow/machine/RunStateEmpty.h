/*
 * Overrides none of the base's hooks, so entering, updating and leaving it do nothing.
 */
#pragma once

#include "runner/flow/machine/BaseStateMachineState.h"

namespace VORN::Tarnox {

class RunStateEmpty final : public BaseStateMachineState {};

} // namespace VORN::Tarnox
