#pragma once

#include "ui/navigation/Slice.h"

namespace VORN {

class TextLabel;

} // namespace VORN

namespace VORN::Tarnox {

/// What the three questions of the first start share.
class PrivacyStepSlice : public Slice {
public:
    void PrepareShow() override;
    /// Goes back, then tells whoever waits.
    void Close();

protected:
    Delegate<> _onClosed;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _regionText; ///< Shows the profile's region; may be unset.
};

} // namespace VORN::Tarnox
