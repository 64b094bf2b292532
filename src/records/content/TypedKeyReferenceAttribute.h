#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN::Tarnox {

/// Tells the schema that a text, the items of a list or the values of a map are keys of another record type.
class TypedKeyReferenceAttribute : public JsonPropertyValidationAttribute {
public:
    /// `referenceByKey`: the map's keys are the references, not its values.
    TypedKeyReferenceAttribute(const Type& referencedType, bool referenceByKey)
        : _referencedType(&referencedType), _referenceByKey(referenceByKey) {}

    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    const Type* _referencedType;
    bool _referenceByKey;
};

/// For a description: `FIELD(TimeSlotId, TypedKeyReference<TimeSlotData>())`. `T` may be only forward-declared.
template <class T>
TypedKeyReferenceAttribute TypedKeyReference(bool referenceByKey = false) {
    return {Detail::TypeSlot<T>(), referenceByKey};
}

} // namespace VORN::Tarnox
