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

    RoutineId _consumingPromoCodes = 0; ///< The one waiting to consume pending promo codes.
};

} // namespace VORN::Tarnox
