#pragma once

#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

enum class PromotionPopupType;

/// A row of the views that show a promotion of a type.
struct PromotionPopupTypeMapping {
    Tarnox::PromotionPopupType PromotionPopupType{};
    Tarnox::ViewConfigId ViewConfigId;
};

} // namespace VORN::Tarnox
