/*
 * Maps one shop cell to JSON and names the actions a tap can have. The cell stores only its
 * product's id.
 */
#include "records/economy/ShopWidgetData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(ShopWidgetAction, Purchase, MultiplierPopup);

VORN_REFLECT(ShopWidgetData) {
    FIELD(Widget, SerializedAs("widget"), RequiredAttribute());
    FIELD(Text, SerializedAs("text"));
    FIELD(Description, SerializedAs("description"));
    FIELD(ShowDescription, SerializedAs("showDescription"));
    FIELD(Tooltip, SerializedAs("tooltip"));
    FIELD(Url, SerializedAs("url"));
    // A product placed with SetProduct has no field here, so it lasts only in memory and is never
    // written.
    FIELD(ProductId, SerializedAs("product"), TypedKeyReference<ProductData>());
    FIELD(Promotion, SerializedAs("promotion"));
    FIELD(PromotionGroupId, SerializedAs("promotionGroupId"));
    FIELD(Action, SerializedAs("action"), EnumAsString());
}

} // namespace VORN::Tarnox
