#pragma once

#include "records/economy/RewardOrigin.h"
#include "records/powers/ActiveModifierEntry.h"
#include "records/powers/ModifierData.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The player's lasting improvements: the level of each power-up, and the modifiers held.
class UpgradesModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "upgrades.json";
    static constexpr int MaxPowerupUpgradeLevel = 6;

    std::string_view Identifier() const override { return "upgrades"; }
    std::string_view FileName() const override { return FilePath; }

    int GetPowerupLevel(std::string_view powerupId) const { return PowerupLevels.ValueOr(powerupId); }
    /// A level never falls or passes the highest; the event is raised whether it changed or not.
    void UpgradePowerupLevel(const std::string& powerupId, int targetLevel, RewardOrigin origin);

    /// Replaces a modifier of the same id, and its expiry.
    void SetModifier(const ModifierData& data, ExpirationType expireType, int64_t expireTime);
    void SetPermanentModifier(const ModifierData& data) { SetModifier(data, ExpirationType::None, 0); }
    void SetTimedModifier(const ModifierData& data, int64_t expireTime) {
        SetModifier(data, ExpirationType::Time, expireTime);
    }
    void ClearModifier(std::string_view id);
    /// An expired modifier counts everywhere until this removes it.
    void CheckExpired(int64_t clientUnixTime);

    bool HasModifierFor(std::string_view modifierId) const { return ActiveModifiers.contains(modifierId); }
    bool HasModifierFor(ModifierType type, ModifierSubType subType) const { return FindModifier(type, subType); }
    bool HasPermanentModifierFor(std::string_view modifierId) const;
    /// Of the first such modifier; empty without one.
    std::string GetModifierIdFor(ModifierType type, ModifierSubType subType) const;
    /// Milliseconds; -1 for a permanent or missing modifier.
    int64_t GetRemainingTimeFor(int64_t clientUnixTime, std::string_view modifierId) const;
    int64_t GetRemainingTimeFor(int64_t clientUnixTime, ModifierType type, ModifierSubType subType) const;
    float GetTotalModifierFor(ModifierType type, ModifierSubType subType) const;

    Event<std::string, int, RewardOrigin> OnPowerupLevelChanged;
    Event<> OnUpgradesChanged;
    /// By modifier id; a timed one expires.
    OrderedMap<std::string, ExpirableValue<ActiveModifierEntry>> ActiveModifiers;
    OrderedMap<std::string, int> PowerupLevels; ///< By power-up id; raised only, never past `MaxPowerupUpgradeLevel`.

private:
    const ActiveModifierEntry* FindModifier(ModifierType type, ModifierSubType subType) const;
};

} // namespace VORN::Tarnox
