/*
 * Maps each field of a bracket's look to the name under which it is serialized. The strings are
 * separate from the member names, so a renamed member still reads existing data as long as its
 * string stays the same.
 */
#include "meta/challenges/screens/TopRunBracketConfig.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/UIElementSpawner.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunBracketConfig) {
    FIELD(BracketId, SerializedAs("bracketId"));
    FIELD(BracketTemplate, SerializedAs("bracketTemplate"));
    FIELD(MedalSprite, SerializedAs("medalSprite"));
    FIELD(MedalModelTemplate, SerializedAs("medalModelTemplate"));
}

} // namespace VORN::Tarnox
