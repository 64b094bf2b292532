/*
 * Groups a calendar widget's colours: plain ones, shared label records and two lists of reward
 * records.
 */
#pragma once

#include "ui/schemas/BackgroundLabelColorData.h"
#include "ui/schemas/SkinRewardColorData.h"
#include "ui/schemas/UIColorSchema.h"

namespace VORN::Tarnox {

struct CalendarWidgetColorSchema : UIColorSchema {
    Shared<BackgroundLabelColorData> TopRibbonHeader;
    Color BodyText = Colors::Black;
    // Entries derive from StateColorData, so one list can hold looks for several states.
    std::vector<Shared<SkinRewardColorData>> MegaReward;
    std::vector<Shared<SkinRewardColorData>> RegularReward;
    Shared<BackgroundLabelColorData> CompletedOverlay;
    Color MenuButtonBackground{0, 0, 1, 1};
};

} // namespace VORN::Tarnox
