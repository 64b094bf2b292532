#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class VORNButton;

/// The season has ended: its claim turns the event coins left into coins, and closes.
class SeasonOverPopup final : public Slice {
public:
    void HandleClaim();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<VORNButton> _claimButton; ///< May be unset.
};

} // namespace VORN::Tarnox
