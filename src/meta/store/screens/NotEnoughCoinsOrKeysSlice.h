#pragma once

#include "records/economy/Currency.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

class RewardedAdWatchingControl;
class ShopWidget;
class ShopWidgetCollection;
struct NotEnoughCurrencyStateInfo;
struct ProductData;
struct RewardItemData;
struct ShopWidgetData;

/// Offers the packs of the store's layout that give the missing coins or keys: the smallest that covers the amount and
/// the next, or the largest when none does, and a video for free coins. It tells its caller after each purchase made on
/// it, and on closing, whether the amount is now covered; the caller dismisses it. A purchase made on the other of the
/// two screens of coins and keys, stacked over or under it, is that screen's to answer.
class NotEnoughCoinsOrKeysSlice final : public Slice {
public:
    /// The missing amount with the currency's name in the plural form the amount takes: "1 key needed".
    static constexpr const char* CoinsNeededKey = "ui.noCurrency.coinsNeeded";
    static constexpr const char* KeysNeededKey = "ui.noCurrency.keysNeeded";
    static constexpr int WidgetCount = 3;

    void PrepareShow() override;
    void PrepareHide() override;
    void Close();

    /// The packs on show, in order; for tests.
    std::vector<Shared<ShopWidgetData>> ShownCells() const;

private:
    VORN_REFLECTED;
    void CollectCells(const std::vector<Shared<ShopWidgetData>>& cells);
    void BuildList();
    void HandleDailyVideoWatched();
    Routine RebuildAtTheEndOfTheFrame();
    void AddCell(int index);
    void HandlePurchase(const Shared<ProductData>& product);
    bool IsBoughtHere(const ProductData& product) const;
    void HandleAdWatched(const Shared<RewardItemData>& reward);
    int NeededValue(const ProductData& product) const;

    Ref<SceneObject> _coinsHeaderIcon, _keysHeaderIcon, _ruruvirWidget;
    // Unset until the free-coins and free-keys ad controls are there; the list then has no ad entry.
    Ref<RewardedAdWatchingControl> _freeCoinsAdWathingControlTemplate, _freeKeysAdWathingControlTemplate;
    Ref<TextLabel> _currencyTypeText, _currencyNeededText;
    Ref<ShopWidgetCollection> _shopWidgetCollection;
    Ref<Transform> _layoutRoot;

    std::vector<Shared<ShopWidgetData>> _widgets;
    std::vector<Ref<ShopWidget>> _shown;
    Shared<NotEnoughCurrencyStateInfo> _stateInfo;
    Ref<RewardedAdWatchingControl> _freeCoinsAdWathingControl, _freeKeysAdWathingControl;
    RoutineId _rebuildRoutine{};
    bool _keysAdShown = false;
};

} // namespace VORN::Tarnox
