/*
 * Ties one kind of score multiplier, and a text id, to its visuals.
 */
#pragma once

#include "ui/images/ItemVisualSet.h"

namespace VORN::Tarnox {

enum class ScoreMultiplierType;

struct ScoreMultiplierItemVisual {
    Tarnox::ScoreMultiplierType ScoreMultiplierType{};
    ItemVisualSet VisualSet;
    std::string Id;
};

} // namespace VORN::Tarnox
