/*
 * Tells whether an id names an item or one of its skins, and maps the fields that items share to
 * JSON.
 */
#include "records/crew/SkinnableItemData.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool SkinnableItemData::ContainsSkinWithId(std::string_view id) const {
    const auto [itemId, skinId] = ItemSkinIdentifier::FromId(id);
    if (!EqualsIgnoreCase(itemId, ID))
        return false;
    for (int index = 0; index < SkinCount(); ++index) {
        if (EqualsIgnoreCase(GetSkinData(index)->SkinId(), skinId))
            return true;
    }
    // No skin matched: a bare "brisk" still names the item, but "brisk." followed by an unknown
    // skin does not.
    return skinId.empty();
}

VORN_ENUM(ItemAvailability, None, ProductGroup, SpecialContent, SeasonHuntReward, Event, ZodovEzuzavo, Promotion,
          Bundle, Challenge);

VORN_REFLECT(SkinnableItemData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Priority, SerializedAs("priority"));
}

} // namespace VORN::Tarnox
