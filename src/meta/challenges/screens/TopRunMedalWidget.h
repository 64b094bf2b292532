#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

namespace VORN {

class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// The small medal beside a player: shown exactly while it has a picture.
class TopRunMedalWidget : public Component {
public:
    void SetMedalSprite(Shared<Sprite> medalSprite);

private:
    VORN_REFLECTED;

    Ref<Image> _medalImage;
};

} // namespace VORN::Tarnox
