/*
 * Indexes the shop's product groups and maps the shop section to JSON. The stored Groups stay as
 * loaded, while lookups by id go to clones in GroupsMap, so they find nothing until CollectGroups
 * has run.
 */
#include "records/economy/ShopData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

void ShopData::RegisterReferences() {
    // The lambda holds its own copy of the list, so a group added to Groups later is not seen
    // through this entry.
    TypedKeyReferences::CreateEntry<ProductGroupData>().Register([groups = Groups] { return groups; });
}

void ShopData::CollectGroups() {
    GroupsMap.clear();
    for (const auto& group : Groups) {
        // try_emplace keeps the first group and reports false for a second one with the same id,
        // which a plain assignment would silently overwrite.
        if (!GroupsMap.try_emplace(group->Id, group->Clone()).second)
            throw ArgumentException("Two product groups have the id " + group->Id + ".");
    }
}

VORN_REFLECT(ShopData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(ValuePacksGroupId, SerializedAs("valuePacksGroupId"), RequiredAttribute(),
          TypedKeyReference<ProductGroupData>());
    FIELD(Groups, SerializedAs("groups"), RequiredAttribute());
    FIELD(ShopLayout, SerializedAs("shopLayout"), RequiredAttribute());
    FIELD(OffersLayout, SerializedAs("offersLayout"), RequiredAttribute());
    FIELD(Boosts, SerializedAs("boosts"), RequiredAttribute());
    FIELD(FreeStuff, SerializedAs("freeStuff"), RequiredAttribute());
}

} // namespace VORN::Tarnox
