/*
 * Limits how many members a map's JSON object may have; DictionaryProperty throws when the
 * property allows no object.
 */
#include "json/schema/DictionaryMaxItemsAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void DictionaryMaxItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    DictionaryProperty(objectSchema, fieldInfo).SetMaxProperties(_maxItems);
}

} // namespace VORN
