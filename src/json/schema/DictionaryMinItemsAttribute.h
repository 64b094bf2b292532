/*
 * Holds the least number of entries for a map field until schema generation calls AddConstraint
 * with the schema of the field's record.
 */
#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

class DictionaryMinItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit DictionaryMinItemsAttribute(int minItems) : _minItems(minItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _minItems;
};

} // namespace VORN
