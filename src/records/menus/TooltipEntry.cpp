/*
 * Registers the names of the tooltip enums and maps one tooltip entry to JSON. The id and the
 * three enums are required, and the enums are written by name, so a renamed enumerator needs the
 * same change in the data.
 */
#include "records/menus/TooltipEntry.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(TooltipIdentifier, None, GenericClickable, GenericDismissable, GenericTimer, GenericDouble,
          CoinMeterAwardCenter, CoinMeterAwardRight, TopRunBracketReward, ScoreMultiplier, EliteChallenge);
VORN_ENUM(TooltipLocation, Other, Mailbox, ShopButton, TopRunButton, EventsButton, SeasonHuntButton, SettingsButton,
          MeButton, CalendarButton, MissionsButton);
VORN_ENUM(TooltipArrowAnchor, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomCenter,
          BottomRight);

VORN_REFLECT(TooltipEntry) {
    FIELD(Id, SerializedAs("id"), RequiredAttribute());
    // Absent, this stays 0 and the tooltip has no wait.
    FIELD(Cooldown, SerializedAs("cooldown"));
    FIELD(Identifier, SerializedAs("identifier"), RequiredAttribute(), EnumAsString());
    FIELD(Location, SerializedAs("location"), RequiredAttribute(), EnumAsString());
    // Required although the struct defaults to TopLeft, so the data has to name a corner or side
    // even for that one.
    FIELD(Anchor, SerializedAs("anchor"), RequiredAttribute(), EnumAsString());
    FIELD(Locale, SerializedAs("locale"));
    FIELD(Requirements, SerializedAs("requirements"));
}

} // namespace VORN::Tarnox
