/*
 * Registers the mixed grid's layout settings for reflection; both templates may stay unset, as
 * their getters then return the caller's fallback.
 */
#include "meta/store/widgets/MixedLayoutConfig.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"

namespace VORN::Tarnox {

VORN_REFLECT(MixedLayoutConfig) {
    FIELDS(StartWithRow, ChildLayoutCount, RowTemplate, ColumnTemplate);
}

} // namespace VORN::Tarnox
