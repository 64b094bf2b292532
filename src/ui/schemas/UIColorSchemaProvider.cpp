#include "ui/schemas/UIColorSchemaProvider.h"

#include <typeinfo>

namespace VORN::Tarnox {

namespace {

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
    const Type* type = TypeRegistry::Find(typeid(*this));
    return type ? *type : TypeOf<UIColorSchemaGroup>();
}

std::vector<std::string> UIColorSchemaGroup::GetAllSchemaIDs() const {
    std::vector<std::string> ids;
    for (const bool defaults : {true, false}) {
        for (const Shared<UIColorSchema>& schema : List(defaults)) {
            if (std::ranges::find(ids, schema->ID) == ids.end())
                ids.push_back(schema->ID);
        }
    }
    return ids;
}

Shared<UIColorSchema> UIColorSchemaCollection::Get(std::string_view id, const Type& schemaType) const {
    const Ref<UIColorSchemaGroup> group = GetGroup(schemaType);
    return group ? group->GetSchema(id) : nullptr;
}

Ref<UIColorSchemaGroup> UIColorSchemaCollection::GetGroup(const Type& schemaType) const {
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
    for (const Ref<UIColorSchemaGroup>& group : Groups)
        std::ranges::copy(group->GetAllSchemaIDs(), std::back_inserter(ids));
    return ids;
}

VORN_REFLECT(UIColorSchemaGroup, DataAsset) {}
VORN_REFLECT(ChallengeWidgetColorSchemaGroup, TypedColorSchemaGroup<ChallengeWidgetColorSchema>) {}
VORN_REFLECT(CalendarWidgetColorSchemaGroup, TypedColorSchemaGroup<CalendarWidgetColorSchema>) {}
VORN_REFLECT(CurrencySaleWidgetColorSchemaGroup, TypedColorSchemaGroup<CurrencySaleWidgetColorSchema>) {}
VORN_REFLECT(PromotionWidgetColorSchemaGroup, TypedColorSchemaGroup<PromotionMixedContentWidgetColorSchema>) {}
VORN_REFLECT(PromotionWidgetSingleItemColorSchemaGroup, TypedColorSchemaGroup<PromotionSingleItemWidgetColorSchema>) {}
VORN_REFLECT(ModularBackgroundColorSchemaGroup, TypedColorSchemaGroup<ModularBackgroundColorSchema>) {}
VORN_REFLECT(UIColorSchemaCollection, DataAsset) {
    FIELD(Groups);
}
VORN_REFLECT(UIColorSchemaProvider, Component) {
    FIELD(Schemas);
}

} // namespace VORN::Tarnox
