#pragma once

#include "meta/menus/home/BaseMainMenuSlice.h"

namespace VORN::Tarnox {

/// The home screen until the tutorial is completed.
class MainMenuFTUE_Slice final : public BaseMainMenuSlice {
public:
    void PrepareShow() override;

private:
    void OnCreate() override;
    /// The cloud may know a player whom this device does not.
    void HandleProfileMerged();
    Routine ConsumePromoCodes();
};

} // namespace VORN::Tarnox
