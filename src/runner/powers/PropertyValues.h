#pragma once

#include "runner/powers/PropertyType.h"
#include "runner/powers/PropertyValue.h"

namespace VORN::Tarnox {

/// The tunables in force, each entered by one list of a power's config.
class PropertyValues {
public:
    using Owner = std::vector<PropertyValue>;

    void AddValue(const Owner& owner, const PropertyValue& value);
    void RemoveAllFromOwner(const Owner& owner);
    /// Without asking the parent.
    bool HasProperty(const PropertyType* name) const;
    float GetPropertySumOrDefault(const PropertyType* name, float defaultValue) const;
    float GetPropertySum(const PropertyType* name) const { return GetPropertySumOrDefault(name, 0); }

    const PropertyValues* Parent = nullptr;

private:
    std::vector<std::pair<const Owner*, PropertyValue>> _values;
};

} // namespace VORN::Tarnox
