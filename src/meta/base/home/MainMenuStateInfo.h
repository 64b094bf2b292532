#pragma once

#include "ui/navigation/StateInfo.h"

#include <string>

namespace VORN::Tarnox {

/// The payload of "ui_main_menu_view".
struct MainMenuStateInfo : StateInfo {
    std::string PreviousView; ///< Empty when there was none, and once the home screen has read it.
};

} // namespace VORN::Tarnox
