/*
 * Answers look-ups of icons, menu models and backgrounds from reflected lists. The look-ups by
 * type or id go through `FirstWith`, and the private helpers turn a missing entry into an empty
 * set, so that the getters can read its icon or model without a check. `Initialize` preloads the
 * currency and reward visuals and repeats this whenever game data is processed; the callbacks it
 * hands over raise the event for their type, which tells images to redraw. `Cleanup` ends the
 * subscription and releases those assets.
 */
#include "ui/images/UIItemVisualsSystem.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/render/Sprite.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableEntryData.h"

namespace VORN::Tarnox {

namespace {

// `field` is a pointer to member, so one search serves lists of `Ref` and of `Shared` alike. Each
// entry up to the match is dereferenced, so the lists must hold no null.
template <class Handle, class Field, class Value>
Handle FirstWith(const std::vector<Handle>& list, Field field, const Value& value) {
    const auto found = std::ranges::find_if(list, [&](const Handle& entry) { return (*entry).*field == value; });
    return found == list.end() ? nullptr : *found;
}

} // namespace

void UIItemVisualsSystem::Initialize() {
    // The first preload does not wait for the event, which covers later rounds of game data.
    Refresh();
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &UIItemVisualsSystem::Refresh);
}

void UIItemVisualsSystem::Cleanup() {
    // Unsubscribed first, so that the event starts no new preload on assets that are being
    // released.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    for (const Ref<BaseCurrencyVisuals>& visuals : _currencyVisuals)
        visuals->CleanupAssets();
    for (const Ref<AddressableRewardVisuals>& visuals : _rewardVisuals)
        visuals->CleanupAssets();
}

void UIItemVisualsSystem::Refresh() {
    for (const Ref<BaseCurrencyVisuals>& visuals : _currencyVisuals)
        visuals->PreloadAssets({this, [this](CurrencyType type) { OnCurrencyVisualsRefreshed.Raise(type); }});
    for (const Ref<AddressableRewardVisuals>& visuals : _rewardVisuals)
        visuals->PreloadAssets({this, [this](RewardType type) { OnRewardVisualsRefreshed.Raise(type); }});
}

Ref<BaseCurrencyVisuals> UIItemVisualsSystem::GetCurrencyVisuals(CurrencyType currencyType) const {
    return FirstWith(_currencyVisuals, &BaseCurrencyVisuals::CurrencyType, currencyType);
}

Shared<Sprite> UIItemVisualsSystem::GetCurrencyIcon(CurrencyType currencyType) const {
    const Ref<BaseCurrencyVisuals> visuals = GetCurrencyVisuals(currencyType);
    return visuals ? visuals->Icon() : nullptr;
}

// The currency may have no visuals, or its visuals no pack for this value; either way the set is
// empty.
ItemVisualSet UIItemVisualsSystem::Pack(CurrencyType type, int value) const {
    const Ref<BaseCurrencyVisuals> visuals = GetCurrencyVisuals(type);
    const BaseCurrencyPackVisuals* pack = visuals ? visuals->GetPackVisuals(value) : nullptr;
    return pack ? pack->ItemVisualSet() : ItemVisualSet();
}

Ref<LootboxVisuals> UIItemVisualsSystem::GetLootboxVisuals(std::string_view id) const {
    return FirstWith(_lootBoxVisuals, &LootboxVisuals::ID, id);
}

ItemVisualSet UIItemVisualsSystem::LootBox(std::string_view id) const {
    const Ref<LootboxVisuals> visuals = GetLootboxVisuals(id);
    return visuals ? visuals->ItemVisualSet : ItemVisualSet();
}

ItemVisualSet UIItemVisualsSystem::Trophy(std::string_view id) const {
    const Ref<TrophyVisuals> visuals = FirstWith(_trophyVisuals, &TrophyVisuals::ID, id);
    return visuals ? visuals->ItemVisualSet : ItemVisualSet();
}

ItemVisualSet UIItemVisualsSystem::Multiplier(ScoreMultiplierType type) const {
    const auto visuals = FirstWith(_scoreMultiplierVisuals, &ScoreMultiplierItemVisual::ScoreMultiplierType, type);
    return visuals ? visuals->VisualSet : ItemVisualSet();
}

// Searches the same list as `Multiplier`, by the text id instead of the type.
Ref<SceneObject> UIItemVisualsSystem::GetScoreMultiplierMenuModel(std::string_view id) const {
    const auto visuals = FirstWith(_scoreMultiplierVisuals, &ScoreMultiplierItemVisual::Id, id);
    return visuals ? visuals->VisualSet.MenuModel : nullptr;
}

ItemVisualSet UIItemVisualsSystem::Reward(RewardType type) const {
    const auto visuals = FirstWith(_rewardVisuals, &AddressableRewardVisuals::RewardType, type);
    const Shared<AddressableItemVisualSet> set = visuals ? visuals->VisualSet() : nullptr;
    // The cast copies only the `ItemVisualSet` part. The set can be null even for a listed type,
    // hence the second check.
    return set ? static_cast<const ItemVisualSet&>(*set) : ItemVisualSet();
}

Shared<Sprite> UIItemVisualsSystem::GetBackground(std::string_view name) const {
    const auto found =
        std::ranges::find(_backgrounds, name, [](const auto& sprite) { return ToLower(sprite->Name()); });
    return found == _backgrounds.end() ? nullptr : *found;
}

Shared<Sprite> UIItemVisualsSystem::GetAchievementTierIcon(int achievementTier) const {
    // With five icons, tier 9 becomes index 4. A negative tier or an empty list gives an index
    // that `at` rejects with an exception.
    return _achievementTierIcons.at(std::min<ptrdiff_t>(achievementTier, std::ssize(_achievementTierIcons) - 1));
}

Shared<Sprite> UIItemVisualsSystem::GetGenericLootableEntry(LootTableEntryType lootableEntryType) const {
    if (lootableEntryType == LootTableEntryType::Trophy)
        return _defaultTrophiesIcon;
    // Other types are logged but still get the token icon.
    if (lootableEntryType != LootTableEntryType::Token)
        EngineLog::Warning(
            Format(" There isn't any generic sprite for the lootableEntryType {0}: ", lootableEntryType));
    return _defaultTokensIcon;
}

VORN_REFLECT(UIItemVisualsSystem, AssetSystem) {
    FIELDS(_lootBoxVisuals, _currencyVisuals, _achievementTierIcons, _trophyVisuals, _scoreMultiplierVisuals,
           _backgrounds, _seasonTokenRewardContainer, _rewardVisuals, _defaultTokensIcon, _defaultTrophiesIcon);
}

} // namespace VORN::Tarnox
