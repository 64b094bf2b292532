#pragma once

#include "platform/SignInPrompt.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// What "ui_sign_in_view" asks for, and whom it tells.
struct SignInStateInfo : StateInfo {
    explicit SignInStateInfo(Platform::SignInPrompt prompt) : Prompt(std::move(prompt)) {}

    Platform::SignInPrompt Prompt;
};

} // namespace VORN::Tarnox
