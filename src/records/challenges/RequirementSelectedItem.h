#pragma once

#include "records/challenges/ChallengeRequirementMetaItem.h"
#include "records/economy/Currency.h"
#include "records/requirements/RequirementArrayInstance.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// Answers the id of the item that the player has selected now; empty when there is none.
using SelectedItemSource = std::string (*)();

/// A condition on what the player has selected. Its "meta" object may describe each item. The kinds below hold the
/// record; the profile registers them with the source of the current selection, and without one they never hold.
class RequirementSelectedItem : public RequirementStringArrayInstance {
public:
    static constexpr std::string_view MetaDataItems = "items";
    static constexpr std::string_view MetaItemFieldId = "id";
    static constexpr std::string_view MetaItemFieldLimitRuns = "limitRuns";
    static constexpr std::string_view MetaItemFieldTryable = "tryable";
    static constexpr std::string_view MetaItemFieldCooldown = "cooldown";
    static constexpr std::string_view MetaItemFieldSkipCostKeys = "skipCostKeys";
    static constexpr std::string_view MetaItemFieldAlternativeSkipCost = "alternativeSkipCost";

    RequirementSelectedItem(const std::string& rawValue, RequirementOperation operation, Shared<JsonDict> meta,
                            SelectedItemSource selected = nullptr)
        : RequirementArrayInstance(rawValue, operation), Meta(std::move(meta)), _selected(selected) {}

    bool Validate() final { return _selected && Compare(_selected()); }

    /// Null for an item that is not described.
    const ChallengeRequirementMetaItem* GetMetaItem(std::string_view itemID);
    /// What the meta object says of one item; the defaults below for an item that it does not describe.
    int GetItemCooldown(std::string_view itemId);                         ///< Seconds; 0.
    bool IsTryable(std::string_view itemId);                              ///< False.
    const std::vector<int>* GetItemSkipCost(std::string_view itemId);     ///< Null.
    Shared<Currency> GetItemAlternativeSkipCost(std::string_view itemId); ///< An empty currency.
    /// The item's position among the required ids, ignoring case; -1 when it is not one of them.
    int GetRequiredItemIndex(std::string_view itemId) const;

    Shared<JsonDict> Meta;

private:
    void ParseMeta();

    SelectedItemSource _selected;
    std::vector<ChallengeRequirementMetaItem> _metaItems;
};

} // namespace VORN::Tarnox
