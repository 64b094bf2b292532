/*
 * Maps a calendar's image ids, text keys and colour scheme id to JSON; the keys are matched as
 * spelt, so renaming one cuts it off from existing data.
 */
#include "records/events/CalendarUI.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CalendarUI) {
    FIELD(AccesPointIcon, SerializedAs("accesPointIcon"));
    FIELD(HeaderImage, SerializedAs("headerImage"));
    FIELD(HeaderTitleKey, SerializedAs("headerTitleKey"));
    FIELD(SubtitleKey, SerializedAs("subtitleKey"));
    FIELD(MegaRewardKey, SerializedAs("megaRewardKey"));
    FIELD(DailyGiftTitleKey, SerializedAs("dailyGiftTitleKey"));
    FIELD(ColorSchemaId, SerializedAs("colorSchema"));
}

} // namespace VORN::Tarnox
