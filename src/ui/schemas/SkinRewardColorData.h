/*
 * Defines how a skin reward looks in one SkinState, which the base holds, through a striped
 * background, a label part, text and overlay.
 */
#pragma once

#include "ui/schemas/BackgroundLabelColorData.h"
#include "ui/schemas/StateColorData.h"
#include "ui/schemas/StripedBackgroundColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct SkinRewardColorData : StateColorData {
    Shared<StripedBackgroundColorData> BackgroundColorData;
    Shared<Tarnox::BackgroundLabelColorData> BackgroundLabelColorData;
    LabelFontData TextColorData;
    Color OverlayColor = Colors::Clear;
};

} // namespace VORN::Tarnox
