/*
 * Holds an upper limit on a list field's length until schema generation calls AddConstraint with
 * the schema of the field's record.
 */
#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

class ArrayMaxItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMaxItemsAttribute(int maxItems) : _maxItems(maxItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _maxItems;
};

} // namespace VORN
