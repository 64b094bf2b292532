#pragma once

#include "ui/navigation/Slice.h"

namespace VORN {

class BoolVariable;
} // namespace VORN

namespace VORN::Tarnox {

/// Base of the home screens; owns the play button.
class BaseMainMenuSlice : public Slice {
public:
    void PrepareShow() override;
    void ViewFullyShown() override;
    void PrepareHide() override;
    /// The play button: asks the run to start once the runner is ready.
    virtual void StartRun();

private:
    VORN_REFLECTED;
    Ref<BoolVariable> _muteSpraycanAudio; ///< False only while a home screen shows.
};

} // namespace VORN::Tarnox
