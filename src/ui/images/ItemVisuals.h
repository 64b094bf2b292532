#pragma once

#include "core/Event.h"
#include "engine/scene/SceneObject.h"
#include "records/economy/IntInterval.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;
enum class CurrencyType;
enum class RewardType;
enum class ScoreMultiplierType;

/// How an item looks in the menus.
struct ItemVisualSet {
    virtual ~ItemVisualSet() = default;

    Shared<Sprite> Icon;
    Ref<SceneObject> MenuModel; ///< A template.
};

/// Visuals that are loaded by id. The ids come from formats, whose {0} a derived set may fill by the season.
class AddressableItemVisualSet : public ItemVisualSet, public Trackable {
public:
    /// The icon stays until the load has ended; after a failure there is neither icon nor model.
    void ReloadAssets(Delegate<bool> onDoneLoading);
    void CleanupAssets();
    bool IsComplete() const;

    std::string GetCurrentIconAddress() const;
    /// Empty for a set without a model.
    std::string GetCurrentMenuAddress() const;

protected:
    virtual std::string GetVisualsId() const { return {}; }

private:
    VORN_REFLECTED;

    void Finish(bool success);

    std::string _iconAddressFormat;
    std::string _menuModelAddressFormat;

    Shared<AbstractAssetLoaderGroup> _assetLoader;
    Delegate<bool> _onDoneLoading;
    std::string _currentIconAddress;
    std::string _currentMenuModelAddress;
};

/// The look of the running season's event coins: its `CurrencyVisualsId`, else "event_coin_purple". The season is
/// the one that the player's saved progress belongs to, as the game data describes it.
class AddressableSeasonalCurrencyVisualSet : public AddressableItemVisualSet {
public:
    static constexpr std::string_view DefaultId = "event_coin_purple";
    std::string GetVisualsId() const override;
};

/// The look of the running season's token: its `SeasonTokenId`, else "default".
class AddressableSeasonHuntTokenVisualSet : public AddressableItemVisualSet {
public:
    static constexpr std::string_view DefaultId = "default";
    std::string GetVisualsId() const override;
};

class IDReferencedItemVisuals : public DataAsset {
public:
    Shared<Sprite> GetIcon() const { return ItemVisualSet.Icon; }
    Ref<SceneObject> GetMenuModelTemplate() const { return ItemVisualSet.MenuModel; }

    std::string ID;
    Tarnox::ItemVisualSet ItemVisualSet;
};
class LootboxVisuals : public IDReferencedItemVisuals {};
class TrophyVisuals : public IDReferencedItemVisuals {};

struct ScoreMultiplierItemVisual {
    Tarnox::ScoreMultiplierType ScoreMultiplierType{};
    ItemVisualSet VisualSet;
    std::string Id;
};

struct IDReferencedIcon {
    std::string Id;
    Shared<Sprite> Icon;
};

class IconCollection : public DataAsset {
public:
    /// Null, with a warning, for an unknown id.
    Shared<Sprite> GetIcon(std::string_view id) const;

    std::vector<IDReferencedIcon> Icons;
};

/// The look of the amounts above the range's start, up to and with its end.
struct CurrencyPackVisuals {
    bool IsInRange(int amount) const { return amount > CurrencyRange.Start() && amount <= CurrencyRange.End(); }
    /// Both null without a set.
    Shared<Sprite> GetIcon() const { return Visuals ? Visuals->Icon : nullptr; }
    Ref<SceneObject> GetMenuModelTemplate() const { return Visuals ? Visuals->MenuModel : nullptr; }

    IntInterval CurrencyRange{0, 100};
    Shared<ItemVisualSet> Visuals;
};

/// The look of one currency and of its packs. Each set is fixed, or is an `AddressableItemVisualSet`.
class CurrencyVisuals : public DataAsset {
public:
    /// Null while it is loading.
    Shared<Sprite> Icon() const { return Visuals->Icon; }
    /// The last pack also stands for all above it. Null when none fits.
    const CurrencyPackVisuals* GetPackVisuals(int amount) const;
    /// Reports once all addressable sets have loaded, so never when there are none.
    void PreloadAssets(Delegate<Tarnox::CurrencyType> onDone);
    void CleanupAssets();

    Tarnox::CurrencyType CurrencyType{};
    std::string CustomFormat; ///< Replaces the screens' format of an amount, unless empty.
    bool ShowIconWithAmount = false;
    Shared<ItemVisualSet> Visuals;
    std::vector<CurrencyPackVisuals> Packs;

private:
    std::vector<Shared<AddressableItemVisualSet>> AddressableSets() const;
};

/// The look of a type of reward, loaded by address.
class AddressableRewardVisuals : public DataAsset {
public:
    /// Reloads the set; reports only a load that succeeded.
    void PreloadAssets(Delegate<Tarnox::RewardType> onDone);
    void CleanupAssets();
    /// The set to load; null leaves the type without a look.
    virtual Shared<AddressableItemVisualSet> VisualSet() const { return _visualSet; }

    Tarnox::RewardType RewardType{};

private:
    VORN_REFLECTED;

    Shared<AddressableItemVisualSet> _visualSet;
    Delegate<Tarnox::RewardType> _onAssetsRefreshedCallback;
};

/// The look of the season's token as a reward, whose addresses follow the running season.
class AddressableSeasonHuntTokenRewardVisuals final : public AddressableRewardVisuals {
public:
    static constexpr const char* MenuItem = "AddressableSeasonHuntTokenRewardVisuals";

    Shared<AddressableItemVisualSet> VisualSet() const override { return _itemVisualSet; }

private:
    VORN_REFLECTED;

    Shared<AddressableSeasonHuntTokenVisualSet> _itemVisualSet;
};

} // namespace VORN::Tarnox
