/*
 * Answers questions about single items of a selection requirement. The descriptions are parsed
 * from `Meta` at the first lookup and kept in `_metaItems`; the cooldown, tryable and skip-cost
 * getters go through GetMetaItem and fall back to a default when it returns null.
 * GetRequiredItemIndex searches the requirement's target ids instead and needs no `Meta`.
 */
#include "records/challenges/RequirementSelectedItem.h"

#include "core/Text.h"
#include "json/JsonList.h"

#include <algorithm>

namespace VORN::Tarnox {

const ChallengeRequirementMetaItem* RequirementSelectedItem::GetMetaItem(std::string_view itemID) {
    // An empty list stands for "not parsed yet". Once filled it is not changed again, so the
    // pointers handed out into it stay valid while this object keeps its list.
    if (_metaItems.empty() && Meta)
        ParseMeta();
    // Ids must match in case here, and the first of two equal ids wins.
    const auto item = std::ranges::find(_metaItems, itemID, &ChallengeRequirementMetaItem::ID);
    return item == _metaItems.end() ? nullptr : &*item;
}

int RequirementSelectedItem::GetItemCooldown(std::string_view itemId) {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item ? item->Cooldown : 0;
}

bool RequirementSelectedItem::IsTryable(std::string_view itemId) {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item && item->Tryable;
}

const std::vector<int>* RequirementSelectedItem::GetItemSkipCost(std::string_view itemId) {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item ? &item->SkipCostKeys : nullptr;
}

Shared<Currency> RequirementSelectedItem::GetItemAlternativeSkipCost(std::string_view itemId) {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    // Only the first alternative counts; without one, a new default currency takes the place of
    // null.
    return item && !item->AlternativeSkipCost.empty() ? item->AlternativeSkipCost.front() : New<Currency>();
}

int RequirementSelectedItem::GetRequiredItemIndex(std::string_view itemId) const {
    const auto& ids = Target();
    const auto found = std::ranges::find_if(ids, [&](const std::string& id) { return EqualsIgnoreCase(id, itemId); });
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void RequirementSelectedItem::ParseMeta() {
    const JsonList& items = Meta->GetList(MetaDataItems);
    for (size_t index = 0; index < items.size(); ++index) {
        const JsonDict& json = items.GetDict(index);
        ChallengeRequirementMetaItem& item = _metaItems.emplace_back();
        item.Index = static_cast<int>(index);
        item.ID = json.GetString(MetaItemFieldId);
        item.LimitRuns = json.GetInt(MetaItemFieldLimitRuns);
        item.Tryable = json.GetBool(MetaItemFieldTryable);
        item.Cooldown = json.GetInt(MetaItemFieldCooldown);
        // A key that does not convert to an integer becomes 0 instead of being dropped, so the
        // keys after it keep their positions.
        for (const JsonValue& keys : json.GetList(MetaItemFieldSkipCostKeys))
            item.SkipCostKeys.push_back(keys.ToInt().value_or(0));
        // Entries that are not objects are skipped, so positions here can differ from those in the
        // JSON list.
        for (const JsonValue& cost : json.GetList(MetaItemFieldAlternativeSkipCost)) {
            if (const JsonDict* currency = cost.AsDict())
                item.AlternativeSkipCost.push_back(Currency::Parse(*currency));
        }
    }
}

} // namespace VORN::Tarnox
