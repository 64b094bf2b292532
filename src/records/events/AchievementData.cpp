/*
 * Decides which attributes an achievement has, from its own bits or its type's built-in ones, and
 * registers its JSON fields.
 */
#include "records/events/AchievementData.h"

#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

bool AchievementData::Has(int attribute) const {
    // In -1 every bit is set and would match any attribute, so it is singled out. An explicit 0 is
    // used as it stands and switches all attributes off.
    if (Attributes != -1)
        return (Attributes & attribute) != 0;
    const AchievementDefinition* definition = AchievementDefinition::Get(Type);
    return definition && (definition->Attributes & attribute) != 0;
}

VORN_REFLECT(AchievementData) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute());
    FIELD(Attributes, SerializedAs("attributes"));
    FIELD(Tiers, SerializedAs("tiers"), RequiredAttribute());
}

} // namespace VORN::Tarnox
