#pragma once

#include "ui/dialogs/InfoSlice.h"

namespace VORN::Tarnox {

class SendFTUEStepEvent;

/// Base of the popups that introduce a feature. Showing one marks it as seen, however it was opened.
class FTUEPopupBase : public InfoSlice {
public:
    void Show() override;
    /// The main button. By itself it only closes the popup.
    virtual void ButtonAction();

private:
    VORN_REFLECTED;

    Ref<SendFTUEStepEvent> _ftueStepEvent; ///< Left empty, the one on this object.
    std::string _id;                       ///< That of its `FTUEPopupItem`.
};

} // namespace VORN::Tarnox
