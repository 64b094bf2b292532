/*
 * Searches a group's schemas, which a derived group hands over through `List` as two sets, the
 * defaults and the rest. Lookups and listings both go through the defaults first, so a default
 * hides another schema with the same id.
 */
#include "ui/schemas/UIColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {
namespace {

// Scans in order and returns the first match, or null. Each entry is dereferenced, so the list may
// not hold nulls.
Shared<UIColorSchema> WithId(const std::vector<Shared<UIColorSchema>>& schemas, std::string_view id) {
    const auto found = std::ranges::find_if(schemas, [&](const auto& schema) { return schema->ID == id; });
    return found == schemas.end() ? nullptr : *found;
}
} // namespace

Shared<UIColorSchema> UIColorSchemaGroup::GetSchema(std::string_view id) const {
    const Shared<UIColorSchema> schema = GetDefaultSchema(id);
    return schema ? schema : WithId(List(false), id);
}

Shared<UIColorSchema> UIColorSchemaGroup::GetDefaultSchema(std::string_view id) const {
    return WithId(List(true), id);
}

const Type& UIColorSchemaGroup::GetGroupType() const {
    // `typeid` on the object gives the derived group's type at run time; a type the registry does
    // not know falls back to the base group.
    const Type* type = TypeRegistry::Find(typeid(*this));
    return type ? *type : TypeOf<UIColorSchemaGroup>();
}

std::vector<std::string> UIColorSchemaGroup::GetAllSchemaIDs() const {
    std::vector<std::string> ids;
    for (const bool defaults : {true, false}) {
        for (const Shared<UIColorSchema>& schema : List(defaults)) {
            // With defaults A and B and others B and C, the result is A, B, C.
            if (std::ranges::find(ids, schema->ID) == ids.end())
                ids.push_back(schema->ID);
        }
    }
    return ids;
}

VORN_REFLECT(UIColorSchemaGroup, DataAsset) {}

} // namespace VORN::Tarnox
