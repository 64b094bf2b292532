/*
 * Holds the colours of an event widget; until they are set, the four plain ones are clear and so
 * hide their graphics.
 */
#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "ui/schemas/ColorData.h"
#include "ui/schemas/StripedBackgroundColorData.h"

namespace VORN::Tarnox {

struct ChallengeEventWidgetColorData : ColorData {
    Color ScoreTypeBg = Colors::Clear;
    Color RewardsInfoBg = Colors::Clear;
    Color LockedOverlay = Colors::Clear;
    Color LockedInfoBg = Colors::Clear;
    Shared<StripedBackgroundColorData> WidgetBgColorData;
};

} // namespace VORN::Tarnox
