/*
 * Payload of a JumpEvent; a jump counts as not the user's unless its sender sets the flag.
 */
#pragma once

namespace VORN::Tarnox {

struct JumpEventData {
    bool IsUserTriggeredJump = false;
};

} // namespace VORN::Tarnox
