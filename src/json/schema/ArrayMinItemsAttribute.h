/*
 * Holds a lower limit on a list field's length until schema generation calls AddConstraint with
 * the schema of the field's record.
 */
#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

class ArrayMinItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMinItemsAttribute(int minItems) : _minItems(minItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _minItems;
};

} // namespace VORN
