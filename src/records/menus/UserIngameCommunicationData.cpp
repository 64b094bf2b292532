#include "records/menus/UserIngameCommunicationData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(TooltipIdentifier, None, GenericClickable, GenericDismissable, GenericTimer, GenericDouble,
          CoinMeterAwardCenter, CoinMeterAwardRight, TopRunBracketReward, ScoreMultiplier, EliteChallenge);
VORN_ENUM(TooltipLocation, Other, Mailbox, ShopButton, TopRunButton, EventsButton, SeasonHuntButton, SettingsButton,
          MeButton, CalendarButton, MissionsButton);
VORN_ENUM(TooltipArrowAnchor, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomCenter,
          BottomRight);

VORN_REFLECT(TooltipEntry) {
    FIELD(Id, SerializedAs("id"), RequiredAttribute());
    FIELD(Cooldown, SerializedAs("cooldown"));
    FIELD(Identifier, SerializedAs("identifier"), RequiredAttribute(), EnumAsString());
    FIELD(Location, SerializedAs("location"), RequiredAttribute(), EnumAsString());
    FIELD(Anchor, SerializedAs("anchor"), RequiredAttribute(), EnumAsString());
    FIELD(Locale, SerializedAs("locale"));
    FIELD(Requirements, SerializedAs("requirements"));
}

VORN_REFLECT(TooltipContext) {
    FIELD(Id, SerializedAs("id"));
    FIELD(MaxTooltipsPerSession, SerializedAs("maxTooltipsPerSession"));
    FIELD(Entries, SerializedAs("entries"));
}

VORN_REFLECT(UserIngameCommunicationData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Tooltips, SerializedAs("tooltips"), RequiredAttribute());
}

} // namespace VORN::Tarnox
