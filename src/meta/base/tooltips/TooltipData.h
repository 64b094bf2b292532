#pragma once

#include "records/AppManagers.h"
#include "records/menus/TooltipEntry.h"
#include "records/menus/UserIngameCommunicationData.h"
#include "ui/localization/LocalizationManager.h"
#include <functional>

namespace VORN::Tarnox {

/// A tooltip's text, asked again whenever the language changes.
using TooltipLocale = std::function<std::string()>;

/// The text of a key, with its placeholders filled if there are arguments.
template <class... Args>
TooltipLocale TooltipLocalesRaw(std::string key, Args... arguments) {
    return [=]() -> std::string {
        if constexpr (sizeof...(Args) == 0)
            return AppManagers::Localization().GetString(key);
        else
            return AppManagers::Localization().FormatString(key, arguments...);
    };
}

/// What one display of a tooltip shows. Only tooltips from game data have a context and an id.
struct TooltipData {
    virtual ~TooltipData() = default;

    std::string ContextName;
    std::string Id;
};

} // namespace VORN::Tarnox
