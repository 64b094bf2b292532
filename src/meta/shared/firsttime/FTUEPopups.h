#pragma once

#include "ui/dialogs/InfoSlice.h"

namespace VORN::Tarnox {

class FTUEPopupItem;
class SendFTUEStepEvent;

/// Base of the popups that introduce a feature. Showing one marks it as seen, however it was opened, unless its item
/// is a gift: that is seen once the popup has given it.
class FTUEPopupBase : public InfoSlice {
public:
    void Show() override;
    /// The main button. By itself it only closes the popup.
    virtual void ButtonAction();

protected:
    /// The gift is given: it is no longer due, and its badge goes.
    void MarkClaimed() const;

private:
    VORN_REFLECTED;

    Ref<SendFTUEStepEvent> _ftueStepEvent; ///< Left empty, the one on this object.
    std::string _id;                       ///< That of its `FTUEPopupItem`.
    Shared<FTUEPopupItem> _ftuePopupItem;  ///< Needed only for a gift, whose badge it clears.
};

} // namespace VORN::Tarnox
