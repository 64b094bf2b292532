/*
 * Declares the attribute that sits on a reward's id field but puts its rules on the object around
 * it.
 */
#pragma once

#include "json/schema/ArrayMaxItemsAttribute.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/DictionaryMaxItemsAttribute.h"
#include "json/schema/DictionaryMinItemsAttribute.h"
#include "json/schema/EnumSchemaFromAttribute.h"
#include "json/schema/HexColorStringAttribute.h"
#include "json/schema/JsonPropertyValidationAttribute.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/ReferenceableAsAttribute.h"
#include "json/schema/ReferenceableDictionaryAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/RequiredIfAttribute.h"

namespace VORN::Tarnox {

/// On a reward's id: it must name something of the reward's type.
struct RewardIDValidator : JsonPropertyValidationAttribute {
    // `objectSchema` describes the object that holds the field, not the field itself, because the
    // rule has to read `type` in order to judge `id`. The schema is changed in place.
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN::Tarnox
