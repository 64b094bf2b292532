#pragma once

#include <string>

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// A payload of "ui_store_view" beside its tab: the section of the Store tab to show on opening, by its identifier in
/// the shop's layout ("boxes", say). An unknown one leaves the page where it would be.
struct ShopSectionStateInfo : StateInfo {
    explicit ShopSectionStateInfo(std::string section) : Section(std::move(section)) {}

    std::string Section;
};

} // namespace VORN::Tarnox
