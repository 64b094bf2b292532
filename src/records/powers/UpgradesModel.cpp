/*
 * Changes and queries the player's power-up levels and modifiers, both kept by id. A change is
 * written to the maps before `NotifyChanges` and the event, so listeners already find the new
 * state.
 */
#include "records/powers/UpgradesModel.h"

namespace VORN::Tarnox {

void UpgradesModel::UpgradePowerupLevel(const std::string& powerupId, int targetLevel, RewardOrigin origin) {
    // From level 4, a target of 6 is stored, while 3 or 7 leaves the 4. The event carries the
    // target in each case; `GetPowerupLevel` gives the level held.
    if (targetLevel <= MaxPowerupUpgradeLevel && GetPowerupLevel(powerupId) < targetLevel)
        PowerupLevels[powerupId] = targetLevel;
    OnPowerupLevelChanged.Raise(powerupId, targetLevel, origin);
    NotifyChanges();
}

void UpgradesModel::SetModifier(const ModifierData& data, ExpirationType expireType, int64_t expireTime) {
    // The entry repeats the id it is stored under because `GetModifierIdFor` reads it from the
    // entry, not from the key.
    const ActiveModifierEntry entry{data.ID, data.ModifierType, data.ModifierSubType, data.Value};
    ActiveModifiers[data.ID] = ExpirableFactory::From(entry, expireType, expireTime);
    NotifyChanges();
    OnUpgradesChanged.Raise();
}

void UpgradesModel::ClearModifier(std::string_view id) {
    ActiveModifiers.erase(id);
    NotifyChanges();
    OnUpgradesChanged.Raise();
}

void UpgradesModel::CheckExpired(int64_t clientUnixTime) {
    // With nothing expired it ends here, so frequent calls raise no needless events.
    if (ActiveModifiers.EraseIf([&](const auto& entry) { return entry.second.IsExpired(clientUnixTime); }) == 0)
        return;
    OnUpgradesChanged.Raise();
    NotifyChanges();
}

bool UpgradesModel::HasPermanentModifierFor(std::string_view modifierId) const {
    const auto* modifier = ActiveModifiers.Find(modifierId);
    return modifier && modifier->IsPermanent();
}

std::string UpgradesModel::GetModifierIdFor(ModifierType type, ModifierSubType subType) const {
    const ActiveModifierEntry* modifier = FindModifier(type, subType);
    return modifier ? modifier->Id : "";
}

int64_t UpgradesModel::GetRemainingTimeFor(int64_t clientUnixTime, std::string_view modifierId) const {
    const auto* modifier = ActiveModifiers.Find(modifierId);
    // `HasModifierFor` tells a permanent modifier from a missing one, as both give -1.
    return modifier ? modifier->RemainingTime(clientUnixTime) : -1;
}

int64_t UpgradesModel::GetRemainingTimeFor(int64_t clientUnixTime, ModifierType type, ModifierSubType subType) const {
    // Looks at the first match only; another modifier of the same kind may last longer.
    return GetRemainingTimeFor(clientUnixTime, GetModifierIdFor(type, subType));
}

float UpgradesModel::GetTotalModifierFor(ModifierType type, ModifierSubType subType) const {
    float total = 0;
    // Unlike `FindModifier`, takes in every match: values of 2 and 3 give 5, and no match gives 0.
    for (const auto& [id, modifier] : ActiveModifiers) {
        if (modifier.Value.Type == type && modifier.Value.SubType == subType)
            total += modifier.Value.Value;
    }
    return total;
}

// The pointer leads into `ActiveModifiers`, so it must not be kept across a change to that map.
const ActiveModifierEntry* UpgradesModel::FindModifier(ModifierType type, ModifierSubType subType) const {
    for (const auto& [id, modifier] : ActiveModifiers) {
        if (modifier.Value.Type == type && modifier.Value.SubType == subType)
            return &modifier.Value;
    }
    return nullptr;
}

VORN_REFLECT(UpgradesModel, ModelBase) {
    FIELD(ActiveModifiers, SerializedAs("activeModifiers"));
    FIELD(PowerupLevels, SerializedAs("powerupLevels"));
}

} // namespace VORN::Tarnox
