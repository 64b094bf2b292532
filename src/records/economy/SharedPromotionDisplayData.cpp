/*
 * Builds the display texts of a promotion by laying an override's filled-in fields over a private
 * copy of the shared record, and maps the record to JSON.
 */
#include "records/economy/SharedPromotionDisplayData.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<SharedPromotionDisplayData>
SharedPromotionDisplayData::With(const Shared<SharedPromotionDisplayData>& overrider) const {
    using Self = SharedPromotionDisplayData;
    const auto copy = New<Self>(*this);
    // Cleared before the null check, so a copy made without an override loses the key too.
    copy->LastCallNotificationKey.clear();
    if (!overrider)
        return copy;
    // AdditionalTextKey is left out on purpose of the rule that it stays the promotion's. An
    // override with only ColorSchema set changes the colour and keeps all three texts.
    for (const auto text :
         {&Self::HeadlineTextKey, &Self::DescriptionTextKey, &Self::AddedValueTextKey, &Self::ColorSchema}) {
        if (!((*overrider).*text).empty())
            (*copy).*text = (*overrider).*text;
    }
    return copy;
}

VORN_REFLECT(SharedPromotionDisplayData) {
    FIELD(HeadlineTextKey, SerializedAs("headlineTextKey"), IgnoreIfDefault());
    FIELD(DescriptionTextKey, SerializedAs("descriptionTextKey"), IgnoreIfDefault());
    FIELD(AddedValueTextKey, SerializedAs("addedValueTextKey"), IgnoreIfDefault());
    FIELD(AdditionalTextKey, SerializedAs("additionalTextKey"), IgnoreIfDefault());
    FIELD(LastCallNotificationKey, SerializedAs("lastCallNotificationKey"), IgnoreIfDefault());
    FIELD(ColorSchema, SerializedAs("colorSchema"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
