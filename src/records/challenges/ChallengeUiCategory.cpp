/*
 * Ties a header or section of the world tour screen to its JSON names. Both flags are optional and
 * start false, so by default a section is dropped when none of its challenges is on, and it does
 * not wait for a season.
 */
#include "records/challenges/ChallengeUiCategory.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(ChallengeUiCategoryType, SeasonHeader, SectionHeader);

VORN_REFLECT(ChallengeUiCategory) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(Label, SerializedAs("label"), RequiredAttribute());
    FIELD(SubLabel, SerializedAs("subLabel"));
    FIELD(EmptyLabel, SerializedAs("emptyLabel"));
    FIELD(ShowEmpty, SerializedAs("showEmpty"));
    FIELD(RequiresActiveSeason, SerializedAs("requiresActiveSeason"));
    FIELD(ChallengeIds, SerializedAs("challengeIds"), RequiredAttribute());
}

} // namespace VORN::Tarnox
