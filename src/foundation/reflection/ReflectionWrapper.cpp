/*
 * Answers questions about described types by walking their `Type` records: base classes, fields,
 * attributes and template arguments. Searches over the whole registry go through `FindTypes`,
 * which keeps the registry's order. The lists of types, fields and attributes hold borrowed
 * pointers into the descriptions.
 */
#include "foundation/reflection/ReflectionWrapper.h"

#include "core/Exception.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace VORN::ReflectionWrapper {
std::shared_ptr<void> GetUninitializedObject(const Type& type) {
    return type.Ops->MakeZeroed ? type.Ops->MakeZeroed() : nullptr;
}

std::vector<std::shared_ptr<void> (*)()> GetConstructors(const Type& type, BindingFlags bindingFlags) {
    // Both bits are required: `Public | Instance` (1 | 4 = 5) selects the constructor, while
    // `Public` alone gives an empty list.
    const bool selected = (static_cast<int>(bindingFlags) & static_cast<int>(BindingFlags::Public)) != 0 &&
                          (static_cast<int>(bindingFlags) & static_cast<int>(BindingFlags::Instance)) != 0;
    if (!selected || !type.Create) {
        return {};
    }
    return {type.Create};
}

// The test on the bases is true for an empty list, which ends the recursion: a record with no
// bases is judged by its own fields and flags.
bool IsInterface(const Type& type) {
    return type.Kind == TypeKind::Record && (type.IsAbstract || !type.IsDescribed) && type.Fields.empty() &&
           std::ranges::all_of(type.Bases, [](const Type::Base& base) { return IsInterface(*base.BaseType); });
}

std::vector<const Attribute*> GetCustomAttributes(const Type& type, bool inherit) {
    std::vector<const Attribute*> attributes;
    // Goes from the type towards its root, so the nearest attributes come first and repeated kinds
    // are kept. Without `inherit` the walk ends after the first step.
    for (const Type* each = &type; each; each = inherit ? each->BaseType() : nullptr) {
        for (const auto& attribute : each->Attributes) {
            attributes.push_back(attribute.get());
        }
    }
    return attributes;
}

bool IsDerivedOrEqual(const Type* a, const Type* b) {
    // Two nulls count as equal. Otherwise the walk up the base classes ends in false when `a` runs
    // out or `b` is null.
    return a == b || (a && b && IsDerivedOrEqual(a->BaseType(), b));
}

std::vector<const Type*> FindTypes(FunctionRef<bool(const Type&)> matches) {
    std::vector<const Type*> types;
    std::ranges::copy_if(TypeRegistry::All(), std::back_inserter(types),
                         [&](const Type* type) { return matches(*type); });
    return types;
}

std::vector<const Type*> GetDerivedTypes(const Type& parentType) {
    return FindTypes([&](const Type& type) { return DerivesFrom(type, parentType); });
}

std::vector<const Type*> GetTypes(std::string_view assembly) {
    return FindTypes([&](const Type& type) { return type.Module == assembly; });
}

std::vector<const Field*> GetFieldsForTree(const Type& type, BindingFlags bindingFlags) {
    using enum BindingFlags;
    std::vector<const Field*> fields;
    for (const Field& field : type.Fields) {
        const BindingFlags traits = (field.IsPublic() ? Public : NonPublic) | (field.IsStatic() ? Static : Instance);
        // True only when the flags already hold both traits of the field. A public instance field
        // has 1 | 4 = 5 and passes flags 5; a private static one has 2 | 8 = 10, and 5 | 10 = 15
        // differs from 5, so it is left out.
        if ((bindingFlags | traits) == bindingFlags) {
            fields.push_back(&field);
        }
    }
    return fields;
}

std::vector<const Field*> GetFields(const Type& type, BindingFlags bindingFlags) {
    std::vector<const Field*> fields = GetFieldsForTree(type, bindingFlags);
    std::erase_if(fields, [&](const Field* field) { return !field->IsPublic() && field->DeclaringType != &type; });
    return fields;
}

const Type* GetInterface(const Type& type, std::string_view genericDefinition) {
    if (genericDefinition.ends_with('>')) {
        throw ArgumentException("Closed generic interface types are not supported by GetInterface.");
    }
    // An empty name must not match here, since it would equal the empty definition of types that
    // are not generic.
    const Type* found = !genericDefinition.empty() && type.GenericDefinition == genericDefinition ? &type : nullptr;
    for (const Type::Base& base : type.Bases) {
        const Type* inherited = GetInterface(*base.BaseType, genericDefinition);
        // Compares pointers, so reaching one instantiation along two paths is fine; only two
        // different ones are ambiguous.
        if (inherited && found && inherited != found) {
            throw ArgumentException("Ambiguous match found.");
        }
        found = inherited ? inherited : found;
    }
    return found;
}

std::vector<const Type*> GetGenericArguments(const Type& type) {
    // A map has an element as well as a key, so the key must be tested first or the map would
    // report its value alone.
    if (type.Key) {
        return {type.Key, type.Element};
    }
    return type.Element ? std::vector{type.Element} : type.GenericArguments;
}

} // namespace VORN::ReflectionWrapper
