/*
 * Demands a least number of members in a map's JSON object; DictionaryProperty throws when the
 * property allows no object.
 */
#include "json/schema/DictionaryMinItemsAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void DictionaryMinItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    DictionaryProperty(objectSchema, fieldInfo).SetMinProperties(_minItems);
}

} // namespace VORN
