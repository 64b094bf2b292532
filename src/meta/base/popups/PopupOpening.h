#pragma once

#include "records/menus/PopupData.h"
#include "records/menus/PopupEntry.h"
#include <any>

namespace VORN::Tarnox {

/// Knows how to show the popups of a type.
class PopupOpening {
public:
    virtual ~PopupOpening() = default;
    virtual void Open(const PopupEntry& entry) = 0;
    void SetExtraData(std::any extraData) { _extraData = std::move(extraData); }

protected:
    std::any _extraData; ///< From whoever asked for the popup; usually empty.
};

} // namespace VORN::Tarnox
