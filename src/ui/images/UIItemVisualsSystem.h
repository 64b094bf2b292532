#pragma once

#include "foundation/common/AssetSystem.h"
#include "ui/images/AddressableItemVisualSet.h"
#include "ui/images/AddressableRewardVisuals.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/ItemVisualSet.h"
#include "ui/images/LootboxVisuals.h"
#include "ui/images/ScoreMultiplierItemVisual.h"
#include "ui/images/TrophyVisuals.h"

namespace VORN::Tarnox {

enum class LootTableEntryType;

/// The one place where screens find an item's icon and menu model; the asset "item_visuals_system". Each look-up
/// takes the first match, and gives null without one. What is loaded by id reloads with the game data.
class UIItemVisualsSystem : public AssetSystem {
public:
    void Initialize() override;
    void Cleanup() override;

    Ref<BaseCurrencyVisuals> GetCurrencyVisuals(CurrencyType currencyType) const;
    Shared<Sprite> GetCurrencyIcon(CurrencyType currencyType) const;
    Shared<Sprite> GetCurrencyPackIcon(CurrencyType type, int value) const { return Pack(type, value).Icon; }
    Ref<SceneObject> GetCurrencyPackMenuModel(CurrencyType type, int value) const {
        return Pack(type, value).MenuModel;
    }

    Ref<LootboxVisuals> GetLootboxVisuals(std::string_view id) const;
    Shared<Sprite> GetLootBoxIcon(std::string_view id) const { return LootBox(id).Icon; }
    Ref<SceneObject> GetLootBoxMenuModel(std::string_view id) const { return LootBox(id).MenuModel; }
    Shared<Sprite> GetTrophyIcon(std::string_view id) const { return Trophy(id).Icon; }
    Ref<SceneObject> GetTrophyModel(std::string_view id) const { return Trophy(id).MenuModel; }

    Shared<Sprite> GetScoreMultiplierIcon(ScoreMultiplierType type) const { return Multiplier(type).Icon; }
    Ref<SceneObject> GetScoreMultiplierMenuModel(ScoreMultiplierType type) const { return Multiplier(type).MenuModel; }
    Ref<SceneObject> GetScoreMultiplierMenuModel(std::string_view id) const;
    Shared<Sprite> GetRewardIcon(RewardType type) const { return Reward(type).Icon; }
    Ref<SceneObject> GetRewardModel(RewardType type) const { return Reward(type).MenuModel; }
    Ref<SceneObject> GetSeasonTokenMenuModel() const { return _seasonTokenRewardContainer; }

    /// By its name in lower case.
    Shared<Sprite> GetBackground(std::string_view name) const;
    /// The last icon also stands for all higher tiers.
    Shared<Sprite> GetAchievementTierIcon(int achievementTier) const;
    Shared<Sprite> GetGenericLootableEntry(LootTableEntryType lootableEntryType) const;

    Event<CurrencyType> OnCurrencyVisualsRefreshed;
    Event<RewardType> OnRewardVisualsRefreshed;
    Event<ScoreMultiplierType> OnScoreMultiplierVisualsRefreshed; ///< Nothing raises it yet.

private:
    VORN_REFLECTED;

    void Refresh();
    // Each is an empty set when nothing matches.
    ItemVisualSet Pack(CurrencyType type, int value) const;
    ItemVisualSet LootBox(std::string_view id) const;
    ItemVisualSet Trophy(std::string_view id) const;
    ItemVisualSet Multiplier(ScoreMultiplierType type) const;
    ItemVisualSet Reward(RewardType type) const;

    std::vector<Ref<LootboxVisuals>> _lootBoxVisuals;
    std::vector<Ref<BaseCurrencyVisuals>> _currencyVisuals;
    std::vector<Shared<Sprite>> _achievementTierIcons;
    std::vector<Ref<TrophyVisuals>> _trophyVisuals;
    std::vector<Shared<ScoreMultiplierItemVisual>> _scoreMultiplierVisuals;
    std::vector<Shared<Sprite>> _backgrounds;
    Ref<SceneObject> _seasonTokenRewardContainer;
    std::vector<Ref<AddressableRewardVisuals>> _rewardVisuals;
    Shared<Sprite> _defaultTokensIcon;
    Shared<Sprite> _defaultTrophiesIcon;
};

} // namespace VORN::Tarnox
