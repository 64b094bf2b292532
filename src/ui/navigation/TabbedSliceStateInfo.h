#pragma once

#include "ui/navigation/Slice.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The open tab. It stays in the history, so that going back reopens it.
struct TabbedSliceStateInfo : StateInfo {
    explicit TabbedSliceStateInfo(int selectedIndex = 0) : SelectedIndex(selectedIndex) {}

    int SelectedIndex;
};

} // namespace VORN::Tarnox
