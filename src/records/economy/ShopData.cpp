#include "records/economy/ShopData.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

bool ProductGroupData::ContainsProduct(const Shared<ProductData>& product) const {
    return Includes(Products(), product);
}

void ShopData::RegisterReferences() {
    TypedKeyReferences::CreateEntry<ProductGroupData>().Register([groups = Groups] { return groups; });
}

void ShopData::CollectGroups() {
    GroupsMap.clear();
    for (const auto& group : Groups) {
        if (!GroupsMap.try_emplace(group->Id, group->Clone()).second)
            throw ArgumentException("Two product groups have the id " + group->Id + ".");
    }
}

VORN_ENUM(ShopWidgetAction, Purchase, MultiplierPopup);

VORN_REFLECT(ProductGroupData) {
    FIELD(Id, SerializedAs("id"), JsonKey());
    FIELD(Name, SerializedAs("name"));
    FIELD(Subtitle, SerializedAs("subtitle"));
    FIELD(ProductIds, SerializedAs("products"), RequiredAttribute(), TypedKeyReference<ProductData>());
}

VORN_REFLECT(ShopWidgetData) {
    FIELD(Widget, SerializedAs("widget"), RequiredAttribute());
    FIELD(Text, SerializedAs("text"));
    FIELD(Description, SerializedAs("description"));
    FIELD(ShowDescription, SerializedAs("showDescription"));
    FIELD(Tooltip, SerializedAs("tooltip"));
    FIELD(Url, SerializedAs("url"));
    FIELD(ProductId, SerializedAs("product"), TypedKeyReference<ProductData>());
    FIELD(Promotion, SerializedAs("promotion"));
    FIELD(PromotionGroupId, SerializedAs("promotionGroupId"));
    FIELD(Action, SerializedAs("action"), EnumAsString());
}

VORN_REFLECT(ShopLayoutData) {
    FIELD(Layout, SerializedAs("layout"));
    FIELD(Identifier, SerializedAs("identifier"));
    FIELD(Widgets, SerializedAs("widgets"), RequiredAttribute());
}

VORN_REFLECT(UpgradesList) {
    FIELD(UpgradeType, SerializedAs("upgradeType"));
    FIELD(LevelIds, SerializedAs("levels"), TypedKeyReference<ProductData>());
}

VORN_REFLECT(BoostsData) {
    FIELD(SingleUseGroupId, SerializedAs("singleUseGroup"), TypedKeyReference<ProductGroupData>());
    FIELD(UpgradesList, SerializedAs("upgrades"));
}

VORN_REFLECT(FreeStuffData) {
    FIELD(WeeklyFacebookGiftTimeSlotId, SerializedAs("weeklyFacebookGiftTimeSlot"), RequiredAttribute(),
          TypedKeyReference<TimeSlotData>());
    FIELD(FreeLootBoxTime, SerializedAs("freeLootBoxTime"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(MaxAdLootBoxes, SerializedAs("maxAdLootBoxes"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(AdditionalFacebookConnectRewards, SerializedAs("additionalfacebookConnectRewards"), RequiredAttribute());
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
