#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

/// Other data may use this field's values as keys of the given type.
class ReferenceableAsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ReferenceableAsAttribute(const Type& referencedType) : _referencedType(&referencedType) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    const Type* _referencedType;
};

} // namespace VORN
