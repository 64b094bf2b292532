/*
 * Holds a challenge's requirement collections and the rests of the items used in it. StartRest
 * notes when an item was used, GetCooldownItem tells whether it still rests, and EndRest cuts the
 * rest short and moves to the next skip price. The price position is kept per item and returns to
 * the first on a new day, which is noticed when KeySkipCost is asked.
 */
#include "records/challenges/ChallengeRequirements.h"

#include "core/Reflect.h"
#include "core/Type.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

void ChallengeRequirements::Populate() {
    for (const auto& collection : {Access, Participation, Progress}) {
        if (collection)
            RequirementsFactory::Populate(*collection);
    }
}

// Gives 0 when there is no such condition or its value does not convert to a number.
int ChallengeRequirements::GetRequiredMultiplier() const {
    const auto condition = Access ? Access->GetByType(RequirementType::BaseMultiplier) : nullptr;
    return condition ? RequirementWithOperatorIntInstance::Convert(condition->Value).value_or(0) : 0;
}

bool ChallengeRequirements::IsItemRequired(RewardType type, const std::string& itemId) const {
    return (type == RewardType::Character && IsItemRequired<CharacterKind>(itemId)) ||
           (type == RewardType::Hoverboard && IsItemRequired<BoardKind>(itemId));
}

// Null both for an item without an entry and for one whose rest is over. The pointer leads into
// CooldownItems, so don't hold it across changes to them.
const CooldownItem* ChallengeRequirements::GetCooldownItem(std::string_view itemId, DateTime clientTime) const {
    const CooldownItem* rest = CooldownItems ? CooldownItems->Find(itemId) : nullptr;
    return rest && rest->IsActive(clientTime) ? rest : nullptr;
}

DateTime ChallengeRequirements::GetCoolDownEndTime(std::string_view itemId, DateTime clientTime) const {
    const CooldownItem* rest = GetCooldownItem(itemId, clientTime);
    return rest ? rest->EndTime() : DateTime::MinValue();
}

bool ChallengeRequirements::SetCooldownCostIndex(std::string_view itemId, int index) {
    CooldownItem* rest = FindRest(itemId);
    if (!rest)
        return false;
    rest->CurrentSkipCooldownCostIndex = index;
    return true;
}

// A cooldown of -1 means no rest. An item that already has an entry keeps it, price position
// included, and only its start is renewed.
void ChallengeRequirements::StartRest(std::string_view itemId, DateTime start, int cooldown) {
    if (cooldown == -1)
        return;
    if (!CooldownItems)
        CooldownItems.emplace();
    CooldownItems->try_emplace(itemId, CooldownItem{start, cooldown}).first->second.LastUsedDateTime = start;
}

bool ChallengeRequirements::EndRest(std::string_view itemId, int priceCount) {
    CooldownItem* rest = FindRest(itemId);
    if (!rest)
        return false;
    // The entry stays, with a last use so far back that the rest is over, because it still carries
    // the price position.
    rest->LastUsedDateTime = DateTime::MinValue();
    // With three prices the position goes 0, 1, 2 and then stays at 2. With none, the inner
    // minimum is -1 and the outer maximum brings it back to 0.
    rest->CurrentSkipCooldownCostIndex = std::max(0, std::min(rest->CurrentSkipCooldownCostIndex + 1, priceCount - 1));
    return true;
}

// Compares calendar dates, not elapsed hours: 23:59 and 00:01 fall on different days. A clock set
// back to an earlier date resets nothing.
bool ChallengeRequirements::ResetPricesOnNewDay(DateTime now) {
    if (now.Date() <= LastCooldownCostReset.Date())
        return false;
    LastCooldownCostReset = now;
    if (CooldownItems) {
        for (auto& [itemId, rest] : *CooldownItems)
            rest.CurrentSkipCooldownCostIndex = 0;
    }
    return true;
}

// Not a plain query: the first call of a day resets the prices of all items. With prices of 1, 2
// and 5 keys and a position of 1, the base price is 2 keys.
Shared<Currency> ChallengeRequirements::KeySkipCost(std::string_view itemId, const ChallengeRequirementMetaItem& item,
                                                    DateTime now, const CurrencyConversionData* skipCurve) {
    // Has to come before the position is read, or yesterday's price would be used.
    const bool isNewDay = ResetPricesOnNewDay(now);
    const CooldownItem* rest = GetCooldownItem(itemId, now);
    const size_t index = rest ? rest->CurrentSkipCooldownCostIndex : 0;
    if ((!rest && !isNewDay) || index >= item.SkipCostKeys.size())
        return nullptr;
    return ScaleByRestLeft(itemId, New<Currency>(CurrencyType::Keys, item.SkipCostKeys[index]), now, skipCurve);
}

Shared<Currency> ChallengeRequirements::AlternativeSkipCost(std::string_view itemId,
                                                            const ChallengeRequirementMetaItem& item, DateTime now,
                                                            const CurrencyConversionData* skipCurve) const {
    const auto& prices = item.AlternativeSkipCost;
    // ScaleByRestLeft reads the price without a null check, so a missing or null first entry
    // becomes an empty currency.
    return ScaleByRestLeft(itemId, !prices.empty() && prices.front() ? prices.front() : New<Currency>(), now,
                           skipCurve);
}

Shared<Currency> ChallengeRequirements::ScaleByRestLeft(std::string_view itemId, Shared<Currency> price, DateTime now,
                                                        const CurrencyConversionData* skipCurve) const {
    // Returns the very object passed in, which may belong to the challenge's data, so callers must
    // not change it. A scaled price is a new object.
    if (!skipCurve || price->IsAdCost())
        return price;
    const double secondsLeft = (GetCoolDownEndTime(itemId, now) - now).TotalSeconds();
    return New<Currency>(price->CurrencyType, skipCurve->Convert(static_cast<float>(price->Value), secondsLeft));
}

VORN_REFLECT(ChallengeRequirements) {
    FIELD(Access, SerializedAs("access"), IgnoreIfDefault());
    FIELD(Participation, SerializedAs("participation"), IgnoreIfDefault());
    FIELD(Progress, SerializedAs("progress"), IgnoreIfDefault());
    FIELD(CooldownItems, SerializedAs("cooldownItems"), IgnoreIfDefault());
    FIELD(LastCooldownCostReset, SerializedAs("lastCooldownCostReset"));
}

} // namespace VORN::Tarnox
