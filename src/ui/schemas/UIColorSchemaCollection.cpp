/*
 * Finds schemas in two steps: first the group for the schema's type, then the id within that
 * group. A missing group yields null or an empty list, so callers need not check for the group
 * beforehand.
 */
#include "ui/schemas/UIColorSchemaCollection.h"

#include <typeinfo>

namespace VORN::Tarnox {

Shared<UIColorSchema> UIColorSchemaCollection::Get(std::string_view id, const Type& schemaType) const {
    const Ref<UIColorSchemaGroup> group = GetGroup(schemaType);
    return group ? group->GetSchema(id) : nullptr;
}

Ref<UIColorSchemaGroup> UIColorSchemaCollection::GetGroup(const Type& schemaType) const {
    // Types are matched by address, which relies on one `Type` object for each type. The first
    // matching group wins, and no entry may be null.
    const auto found =
        std::ranges::find(Groups, &schemaType, [](const auto& group) { return &group->GetSchemaType(); });
    return found == Groups.end() ? nullptr : *found;
}

std::vector<std::string> UIColorSchemaCollection::GetGroupSchemas(const Type& schemaType) const {
    const Ref<UIColorSchemaGroup> group = GetGroup(schemaType);
    return group ? group->GetAllSchemaIDs() : std::vector<std::string>();
}

std::vector<std::string> UIColorSchemaCollection::GetAllSchemaIDs() const {
    std::vector<std::string> ids;
    // Ids are unique within a group, not across groups: one used by two schema types is listed
    // twice.
    for (const Ref<UIColorSchemaGroup>& group : Groups)
        std::ranges::copy(group->GetAllSchemaIDs(), std::back_inserter(ids));
    return ids;
}
VORN_REFLECT(UIColorSchemaCollection, DataAsset) {
    FIELD(Groups);
}

} // namespace VORN::Tarnox
