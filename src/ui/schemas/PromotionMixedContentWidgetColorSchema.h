/*
 * Extends the promotion look with one shared thumbnail part and a list of reward layouts, which
 * starts empty.
 */
#pragma once

#include "ui/schemas/PromotionWidgetColorSchema.h"
#include "ui/schemas/RewardLayoutColorData.h"
#include "ui/schemas/ThumbnailColorData.h"

namespace VORN::Tarnox {

struct PromotionMixedContentWidgetColorSchema : PromotionWidgetColorSchema {
    Shared<Tarnox::ThumbnailColorData> ThumbnailColorData;
    std::vector<Shared<RewardLayoutColorData>> RewardLayoutData;
};

} // namespace VORN::Tarnox
