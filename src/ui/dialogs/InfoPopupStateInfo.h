/*
 * Wraps an `InfoPopupData` as a navigation payload, with two builders that differ in the rows they
 * take: full items or bare text keys.
 */
#pragma once

#include "records/menus/InfoPopupItemData.h"
#include "ui/dialogs/InfoPopupData.h"
#include "ui/navigation/StateInfo.h"
#include <optional>
#include <vector>

namespace VORN::Tarnox {

/// What "ui_info_popup_view" shows.
struct InfoPopupStateInfo : StateInfo {
    // A bare `{}` as the third argument fits both overloads, so name the vector's type.
    static Shared<InfoPopupStateInfo> Build(std::string titleKey, std::string imageId,
                                            std::vector<InfoPopupItemData> items);
    /// With rows of a text alone.
    static Shared<InfoPopupStateInfo> Build(std::string titleKey, std::string imageId,
                                            const std::vector<std::string>& textKeys);

    InfoPopupData PopupData;
};

} // namespace VORN::Tarnox
