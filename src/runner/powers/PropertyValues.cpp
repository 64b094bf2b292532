/*
 * Stores values tagged with their owner's address, so RemoveAllFromOwner can withdraw them
 * together. An owner must therefore be removed before it goes away.
 */
#include "runner/powers/PropertyValues.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "runner/powers/PropertyValue.h"

namespace VORN::Tarnox {

void PropertyValues::AddValue(const Owner& owner, const PropertyValue& value) {
    const auto isSame = [&](const auto& entry) {
        return entry.first == &owner && entry.second.PropertyType == value.PropertyType;
    };
    // Another owner may add the same property; a repeat from the same owner is logged and the
    // first value stays.
    if (std::ranges::any_of(_values, isSame))
        EngineLog::Error(fmt::format("Value {} already exists", value.PropertyType->Name()));
    else
        _values.emplace_back(&owner, value);
}

void PropertyValues::RemoveAllFromOwner(const Owner& owner) {
    std::erase_if(_values, [&](const auto& entry) { return entry.first == &owner; });
}

bool PropertyValues::HasProperty(const PropertyType* name) const {
    return name &&
           std::ranges::any_of(_values, [&](const auto& entry) { return entry.second.PropertyType.Get() == name; });
}

// The default replaces a missing property and isn't added to a sum: a parent's 2 with 0.5 and 1
// here gives 3.5. A null name gives the default.
float PropertyValues::GetPropertySumOrDefault(const PropertyType* name, float defaultValue) const {
    const bool isInherited = Parent && Parent->HasProperty(name);
    if (!isInherited && !HasProperty(name))
        return defaultValue;
    float sum = isInherited ? Parent->GetPropertySum(name) : 0;
    for (const auto& [owner, value] : _values)
        sum += value.PropertyType.Get() == name ? value.Value : 0;
    return sum;
}

} // namespace VORN::Tarnox
