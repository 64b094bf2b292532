#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/Text.h"
#include "records/challenges/ChallengeRequirementMetaItem.h"
#include "records/challenges/CooldownItem.h"
#include "records/challenges/RequirementSelectedCharacter.h"
#include "records/challenges/RequirementSelectedHoverboard.h"
#include "records/economy/Currency.h"
#include "records/economy/CurrencyConversionData.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// Who may enter a challenge instance, with which characters and boards, and where its progress counts.
/// `T` is RequirementSelectedCharacter or RequirementSelectedHoverboard. Times are the client's local time.
/// Call Populate before asking about a record that was read from a file.
class ChallengeRequirements {
public:
    using CharacterKind = RequirementSelectedCharacter;
    using BoardKind = RequirementSelectedHoverboard;

    void Populate();
    /// The base score multiplier that access needs; 0 for none.
    int GetRequiredMultiplier() const;

    template <class T>
    std::vector<std::string> GetRequiredItems() const {
        const auto condition = Condition<T>();
        return condition ? condition->Target() : std::vector<std::string>();
    }
    template <class T>
    bool IsItemRequired(const std::string& itemId) const {
        const auto condition = Condition<T>();
        return condition && condition->Contains(itemId);
    }
    /// Seconds; -1 when no item of that kind is required.
    template <class T>
    int GetItemCooldownTime(std::string_view itemId) const {
        const auto condition = Condition<T>();
        return condition ? condition->GetItemCooldown(itemId) : -1;
    }
    template <class T>
    bool IsTryable(std::string_view itemId) const {
        const auto condition = Condition<T>();
        return condition && condition->IsTryable(itemId);
    }
    template <class T>
    int GetItemSkipCostCount(std::string_view itemId) const {
        return static_cast<int>(MetaItem<T>(itemId).SkipCostKeys.size());
    }
    /// The price of ending the item's rest now, or null. The first question of a day resets every item's price.
    /// `skipCurve` is the game data's scaling of a price by the rest that is left (`SkipCooldownConfiguration`), or
    /// null to keep the prices as listed.
    template <class T>
    Shared<Currency> GetItemSkipCost(std::string_view itemId, DateTime now, bool alternativeCost,
                                     const CurrencyConversionData* skipCurve) {
        if (alternativeCost)
            return Condition<T>() ? AlternativeSkipCost(itemId, MetaItem<T>(itemId), now, skipCurve) : nullptr;
        return KeySkipCost(itemId, MetaItem<T>(itemId), now, skipCurve);
    }
    template <class T>
    void SetCooldownItem(std::string_view itemId, DateTime cooldownStartTime) {
        StartRest(itemId, cooldownStartTime, GetItemCooldownTime<T>(itemId));
    }
    /// Ends the rest and raises the next skip's price a step. False for an item that never rested.
    template <class T>
    bool ResetCooldownItem(std::string_view itemId) {
        return EndRest(itemId, GetItemSkipCostCount<T>(itemId));
    }

    std::vector<std::string> GetRequiredCharacters() const { return GetRequiredItems<CharacterKind>(); }
    std::vector<std::string> GetRequiredHoverboards() const { return GetRequiredItems<BoardKind>(); }
    bool HasRequiredCharacters() const { return !GetRequiredCharacters().empty(); }
    bool HasRequiredHoverboards() const { return !GetRequiredHoverboards().empty(); }
    bool HasRequiredItems() const { return HasRequiredCharacters() || HasRequiredHoverboards(); }
    bool IsItemRequired(RewardType type, const std::string& itemId) const;
    int GetCharactersCooldownTime(std::string_view id) const { return GetItemCooldownTime<CharacterKind>(id); }
    int GetBoardCooldownTime(std::string_view id) const { return GetItemCooldownTime<BoardKind>(id); }
    bool IsTryableCharacter(std::string_view id) const { return IsTryable<CharacterKind>(id); }
    bool IsTryableBoard(std::string_view id) const { return IsTryable<BoardKind>(id); }
    Shared<Currency> GetCharacterSkipCost(std::string_view id, DateTime now, bool alternativeCost,
                                          const CurrencyConversionData* skipCurve) {
        return GetItemSkipCost<CharacterKind>(id, now, alternativeCost, skipCurve);
    }
    Shared<Currency> GetBoardSkipCost(std::string_view id, DateTime now, bool alternativeCost,
                                      const CurrencyConversionData* skipCurve) {
        return GetItemSkipCost<BoardKind>(id, now, alternativeCost, skipCurve);
    }

    /// Null unless the item is resting.
    const CooldownItem* GetCooldownItem(std::string_view itemId, DateTime clientTime) const;
    bool IsInCooldown(std::string_view itemId, DateTime clientTime) const {
        return GetCooldownItem(itemId, clientTime) != nullptr;
    }
    /// The minimum unless the item is resting.
    DateTime GetCoolDownEndTime(std::string_view itemId, DateTime clientTime) const;
    bool SetCooldownCostIndex(std::string_view itemId, int index);

    Shared<RequirementsCollection> Access; ///< Who may enter; null lets everyone in.
    /// Which characters and boards a run needs, with their rests and skip prices; null for none.
    Shared<RequirementsCollection> Participation;
    Shared<RequirementsCollection> Progress; ///< Where progress counts, such as the target city; null for anywhere.
    /// By character or board id; absent until an item first rests.
    std::optional<OrderedMap<std::string, CooldownItem>> CooldownItems;
    DateTime LastCooldownCostReset; ///< The client's local time; on a later day the skip prices start again.

private:
    template <class T>
    Shared<T> Condition() const {
        return Participation ? Participation->Get<T>() : nullptr;
    }
    /// All defaults for an item that is not described.
    template <class T>
    ChallengeRequirementMetaItem MetaItem(std::string_view itemId) const {
        const auto condition = Condition<T>();
        const ChallengeRequirementMetaItem* item = condition ? condition->GetMetaItem(itemId) : nullptr;
        return item ? *item : ChallengeRequirementMetaItem();
    }

    CooldownItem* FindRest(std::string_view itemId) { return CooldownItems ? CooldownItems->Find(itemId) : nullptr; }
    void StartRest(std::string_view itemId, DateTime start, int cooldown);
    bool EndRest(std::string_view itemId, int priceCount);
    bool ResetPricesOnNewDay(DateTime now);
    Shared<Currency> KeySkipCost(std::string_view itemId, const ChallengeRequirementMetaItem& item, DateTime now,
                                 const CurrencyConversionData* skipCurve);
    Shared<Currency> AlternativeSkipCost(std::string_view itemId, const ChallengeRequirementMetaItem& item,
                                         DateTime now, const CurrencyConversionData* skipCurve) const;
    Shared<Currency> ScaleByRestLeft(std::string_view itemId, Shared<Currency> price, DateTime now,
                                     const CurrencyConversionData* skipCurve) const;
};

} // namespace VORN::Tarnox
