#pragma once

#include "core/Event.h"
#include "records/menus/PopupData.h"

#include <any>

namespace VORN::Tarnox {

/// A condition of a popup type that game data cannot express.
class ICustomPopupRequirement {
public:
    virtual ~ICustomPopupRequirement() = default;
    virtual bool Validate(PopupPlacement popupPlacement) = 0;
};

/// Knows how to show the popups of a type.
class PopupOpening {
public:
    virtual ~PopupOpening() = default;
    virtual void Open(const PopupEntry& entry) = 0;
    void SetExtraData(std::any extraData) { _extraData = std::move(extraData); }

protected:
    std::any _extraData; ///< From whoever asked for the popup; usually empty.
};

/// The extra data of a `BuyTrialItems` popup.
struct BuyTrialItemData {
    Delegate<> Callback; ///< When the popup has closed.
};

} // namespace VORN::Tarnox
