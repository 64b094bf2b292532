#pragma once

#include <functional>
#include <vector>

#include "core/Attributed.h"
#include "core/Type.h"

namespace VORN {

/// Offer only the types that derive from a base, or that carry an attribute.
struct LimitTypeSelectionAttribute : Attribute {
    explicit LimitTypeSelectionAttribute(const Type& baseType)
        : _applies([&baseType](const Type& type) { return type.IsA(baseType); }) {}
    template <std::derived_from<Attribute> A>
    explicit LimitTypeSelectionAttribute(std::type_identity<A>)
        : _applies([](const Type& type) { return type.FindInherited<A>() != nullptr; }) {}

    std::vector<const Type*> GetApplicableTypes() const;

private:
    std::function<bool(const Type&)> _applies;
};

} // namespace VORN
