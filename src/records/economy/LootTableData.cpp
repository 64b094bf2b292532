#include "records/economy/LootTableData.h"

#include "core/Lists.h"
#include "core/Math.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"

namespace VORN::Tarnox {

bool LootTableEntryData::operator==(const LootTableEntryData& other) const {
    return Type == other.Type && ID == other.ID && Min == other.Min && Max == other.Max &&
           Multiplier == other.Multiplier;
}

Shared<LootTableData> LootTableRewardOverrideData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

Shared<MultiplierOverrideEntry> LootTableMultiplierOverrideData::GetOverrideForIndex(int index) const {
    return FindBy(OverrideEntries, &MultiplierOverrideEntry::Index, index);
}

Shared<LootTableRewardOverrideData> LootTableData::GetRewardOverrideAt(int index) const {
    return FindBy(RewardOverrides, &LootTableRewardOverrideData::LootBoxIndex, index);
}

Shared<LootTableEntryData> LootTableData::GetEntryAt(int index) const {
    return EntryAt(Entries, index);
}

void LootTableDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<LootTableData>().Register([tables = LootTables] { return tables; });
}

Shared<LootTableData> LootTableDataCollection::GetLootTableData(std::string_view id) const {
    return FindBy(LootTables, &LootTableData::ID, id);
}

std::vector<WeightedToken> LootTableDataCollection::GetWeightedTokens() const {
    std::vector<WeightedToken> tokens;
    for (const auto& [id, weight] : TokenWeights)
        tokens.push_back({id, TruncateToInt(weight)});
    return tokens;
}

Shared<LootTableData> LootBoxData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

void LootBoxDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<LootBoxData>().Register(
        [self = shared_from_this()]() -> auto& { return self->LootBoxes; });
}

VORN_ENUM(LootTableEntryType, None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken);
VORN_ENUM(EntryVisualizationCategory, Common, Uncommon, Rare);
VORN_ENUM(RollFallbackBehaviour, None, Reroll, Reward);

VORN_REFLECT(LootTableEntryData) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(ID, SerializedAs("id"));
    FIELD(Weight, SerializedAs("weight"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(Min, SerializedAs("min"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Max, SerializedAs("max"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Multiplier, SerializedAs("multiplier"));
    FIELD(VisualizationCategory, SerializedAs("visualizationCategory"), EnumAsString());
}

VORN_REFLECT(LootTableRewardOverrideData) {
    FIELD(LootBoxIndex, SerializedAs("index"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(LootTableId, SerializedAs("lootTable"), RequiredAttribute(), TypedKeyReference<LootTableData>());
}

VORN_REFLECT(MultiplierOverrideEntry) {
    FIELD(Index, SerializedAs("index"), RequiredAttribute());
    FIELD(ActivationChance, SerializedAs("activationChance"), RequiredAttribute(), MinimumValueAttribute(0),
          MaximumValueAttribute(1));
}

VORN_REFLECT(LootTableMultiplierOverrideData) {
    FIELD(RequiredMultiplier, SerializedAs("requiredMultiplier"), RequiredAttribute(), MinimumValueAttribute(2));
    FIELD(AppliedMultiplier, SerializedAs("appliedMultiplier"), RequiredAttribute(), MinimumValueAttribute(3));
    FIELD(OverrideEntries, SerializedAs("overrideEntries"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

VORN_REFLECT(RollFallbackData) {
    FIELD(Behaviour, SerializedAs("behaviour"), RequiredAttribute(), EnumAsString());
    FIELD(Reward, SerializedAs("reward"));
}

VORN_REFLECT(LootTableData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Entries, SerializedAs("entries"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(RewardOverrides, SerializedAs("rewardOverrides"));
    FIELD(MultiplierOverride, SerializedAs("multiplierOverrideData"));
    FIELD(FallbackBehaviours, SerializedAs("fallbackBehaviours"));
}

VORN_REFLECT(LootTableOverride) {
    FIELD(LootTableId, SerializedAs("lootTableId"));
    FIELD(ToOverride, SerializedAs("toOverride"));
    FIELD(ToOverrideWith, SerializedAs("toOverrideWith"));
}

VORN_REFLECT(LootTableDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TokenWeights, SerializedAs("tokenWeights"), RequiredAttribute(), DictionaryMinItemsAttribute(1));
    FIELD(LootTables, SerializedAs("lootTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

VORN_REFLECT(LootBoxData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Name, SerializedAs("name"), RequiredAttribute());
    FIELD(VisualId, SerializedAs("visuals"), RequiredAttribute());
    FIELD(LootTableId, SerializedAs("lootTable"), RequiredAttribute(), TypedKeyReference<LootTableData>());
}

VORN_REFLECT(LootBoxDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(LootBoxes, SerializedAs("lootboxes"));
}

} // namespace VORN::Tarnox
