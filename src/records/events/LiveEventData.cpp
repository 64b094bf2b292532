#include "records/events/LiveEventData.h"

#include "foundation/collections/FindRecord.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterSetSelectionData.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/events/SchedulerData.h"
#include "json/schema/JsonSchemaAttributes.h"

#include <algorithm>

namespace VORN::Tarnox {

Shared<ProductData> AddProductToGroupData::Product() const {
    return KeyReference<ProductData>::Get(ProductId);
}

Shared<ProductGroupData> AddProductToGroupData::Group() const {
    return KeyReference<ProductGroupData>::Get(GroupId);
}

Shared<TemporaryMultiplierData> RecurringLiveEventData::FindMultiplier(TemporaryMultiplierType type,
                                                                       std::string_view id) const {
    return FindRecord(Multipliers,
                      [&](const auto& multiplier) { return multiplier.Type == type && multiplier.Id == id; });
}

bool RecurringLiveEventData::IsAddingProduct(std::string_view productId) const {
    return std::ranges::find(ProductToGroups, productId, &AddProductToGroupData::ProductId) != ProductToGroups.end();
}

Shared<TimeSlotData> LiveEventData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

Shared<RecurringLiveEventData> LiveEventData::GetRecurringData(int occurrenceIndex) const {
    if (RecurringData.empty())
        return nullptr;
    return RecurringData[static_cast<size_t>(std::max(occurrenceIndex, 0)) % RecurringData.size()];
}

VORN_REFLECT(AddProductToGroupData) {
    FIELD(ProductId, SerializedAs("product"), RequiredAttribute(), TypedKeyReference<ProductData>());
    FIELD(GroupId, SerializedAs("group"), RequiredAttribute(), TypedKeyReference<ProductGroupData>());
}

VORN_REFLECT(RecurringLiveEventData) {
    FIELD(ProductToGroups, SerializedAs("addProductToGroup"));
    FIELD(Multipliers, SerializedAs("multipliers"));
    FIELD(CharacterSetSelection, SerializedAs("characterSetSelection"));
}

VORN_REFLECT(LiveEventData) {
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(EventGroupId, SerializedAs("groupId"));
    FIELD(NotificationText, SerializedAs("notificationText"));
    FIELD(DisplayNameKey, SerializedAs("displayName"));
    FIELD(DescriptionKey, SerializedAs("description"));
    FIELD(SpawnSetData, SerializedAs("spawnSet"));
    FIELD(LootTableOverrides, SerializedAs("lootTableOverrides"));
    FIELD(RecurringData, SerializedAs("recurringData"), ArrayMinItemsAttribute(1));
    FIELD(Mutators, SerializedAs("mutators"));
}

VORN_REFLECT(DefaultEventsConfigurationData) {
    FIELD(DailyEventsGroupId, SerializedAs("dailyEventsGroup"));
    FIELD(CharacterThursdayEventId, SerializedAs("characterThursdayEvent"));
}

VORN_REFLECT(LiveEventDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultEvents, SerializedAs("defaultEventsConfiguration"));
    FIELD(Events, SerializedAs("liveEvents"), ReferenceableDictionaryAttribute());
}

} // namespace VORN::Tarnox
