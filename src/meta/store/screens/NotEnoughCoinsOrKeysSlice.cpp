/*
 * Offers currency packs, and sometimes a rewarded video, to a player short of coins or keys.
 * PrepareShow takes the missing amount from the payload, gathers fitting packs into _widgets,
 * sorts them, and BuildList turns up to WidgetCount entries into tiles. Purchases and videos lower
 * AmountNeeded in the shared _stateInfo, and its Callback hears whether the amount is covered.
 * _widgets must be filled and sorted before BuildList, which may run again after a daily video and
 * then picks its packs by the lowered amount.
 */
#include "meta/store/screens/NotEnoughCoinsOrKeysSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/RewardedAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/NotEnoughCurrencyStateInfo.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "meta/store/widgets/RuruvirShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"
#include "meta/store/widgets/ShopWidgetCollection.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/economy/ShopModel.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

namespace {

/// What the items of that currency give together.
int ValueOf(const ProductData& product, CurrencyType type) {
    // Used to judge whether a pack covers the amount and what a purchase gave. Items of 300 and
    // 200 coins make 500 here, but 300 in FirstValueOf, which serves the sort.
    int value = 0;
    for (const Shared<RewardItemData>& item : product.Items)
        if (item && item->IsCurrency() && item->GetCurrencyType() == type)
            value += item->Value;
    return value;
}

/// The first item of that currency gives; 0 without one.
int FirstValueOf(const ProductData& product, CurrencyType type) {
    for (const Shared<RewardItemData>& item : product.Items)
        if (item && item->IsCurrency() && item->GetCurrencyType() == type)
            return item->Value;
    return 0;
}

} // namespace

void NotEnoughCoinsOrKeysSlice::PrepareShow() {
    Slice::PrepareShow();
    AppManagers::Shop().PurchaseComplete.Add(this, &NotEnoughCoinsOrKeysSlice::HandlePurchase);
    AppManagers::AdPlacements().OnDailyVideoWatched.Add(this, &NotEnoughCoinsOrKeysSlice::HandleDailyVideoWatched);
    ListenToBackKey([this] { Close(); });

    _stateInfo = Payload<NotEnoughCurrencyStateInfo>();
    if (!_stateInfo) {
        _stateInfo = New<NotEnoughCurrencyStateInfo>();
        _stateInfo->Callback = [](bool) { UIManager::Navigation().GoBack(); };
        AppLegacyLoggers::Instance().UI.Warning("Not Enough Currency View did not recieve a valid stateInfo");
        return;
    }
    const CurrencyType type = _stateInfo->Currency;
    const std::string name = LocalizationHelper::GetCurrencyName(type);
    _currencyTypeText->SetText(name + "!");
    // The amount and the currency's name agree in number, by the language's plural rules.
    _currencyNeededText->SetText(
        AppManagers::Localization().FormatPlural(type == CurrencyType::Coins ? CoinsNeededKey : KeysNeededKey,
                                                 _stateInfo->AmountNeeded, _stateInfo->AmountNeeded));
    if (_ruruvirWidget)
        RuruvirShopWidget::UpdateOffer(*_ruruvirWidget);
    _coinsHeaderIcon->SetActive(type == CurrencyType::Coins);
    _keysHeaderIcon->SetActive(type != CurrencyType::Coins);

    for (const Shared<ShopLayoutData>& entry : GameDataManager::Instance().Shop()->GetShopLayout()) {
        // One unset or empty layout entry ends the setup before the sort and BuildList, so no
        // packs appear.
        if (!entry || entry->Widgets.empty())
            return AppLegacyLoggers::Instance().UI.Warning(
                "Not Enough Currency View was unable to fetch proper Shop Layout Data");
        CollectCells(entry->Widgets);
    }
    // Ascending order lets BuildList take the first covering pack as the smallest. The stable sort
    // keeps the layout's order among equal values, and the products are non-null because
    // CollectCells has checked them.
    std::ranges::stable_sort(
        _widgets, {}, [type](const Shared<ShopWidgetData>& cell) { return FirstValueOf(*cell->Product(), type); });
    BuildList();
}

// Keeps currency packs that hold an item of the missing currency. A pack that can be bought once
// is left out when it is owned or when its Id is among the claimed social media rewards.
void NotEnoughCoinsOrKeysSlice::CollectCells(const std::vector<Shared<ShopWidgetData>>& cells) {
    const ShopModel& shop = *AppManagers::Profiles().Current->Shop;
    for (const Shared<ShopWidgetData>& cell : cells) {
        const Shared<ProductData> product = cell ? cell->Product() : nullptr;
        if (!product || product->Items.empty() || product->ProductType != ProductType::CurrencyPack)
            continue;
        if (product->CanOnlyBeBoughtOnce &&
            (AppManagers::Shop().IsProductOwned(*product) ||
             std::ranges::find(shop.SocialMediaRewardsClaimed, product->Id) != shop.SocialMediaRewardsClaimed.end()))
            continue;
        for (const Shared<RewardItemData>& item : product->Items)
            if (item && item->IsCurrency() && item->GetCurrencyType() == _stateInfo->Currency)
                _widgets.push_back(cell);
    }
}

void NotEnoughCoinsOrKeysSlice::BuildList() {
    for (const Ref<ShopWidget>& shown : _shown)
        if (shown)
            Destroy(&shown->Owner());
    _shown.clear();
    // The loop goes over pointers so that the members themselves are cleared. The handler comes
    // off before the control is destroyed.
    for (Ref<RewardedAdWatchingControl>* control : {&_freeCoinsAdWathingControl, &_freeKeysAdWathingControl})
        if (*control) {
            (*control)->OnAdWatchedSuccess.RemoveAll(this);
            Destroy(&(*control)->Owner());
            *control = nullptr;
        }

    const CurrencyType type = _stateInfo->Currency;
    const int count = static_cast<int>(_widgets.size());
    // Looks for the first pack, in ascending order, that covers the amount. With packs of 200,
    // 400, 1000, 3000 and 9000 and 500 needed, start is 2; with 10000 needed none covers, and
    // start is 5 - 3 = 2 as well. A pack whose Cost is unset or has the currency None may be
    // listed, but does not count as covering.
    const auto covering = std::ranges::find_if(_widgets, [&](const Shared<ShopWidgetData>& cell) {
        const Shared<ProductData> product = cell->Product();
        return product->Cost && product->Cost->CurrencyType != CurrencyType::None &&
               ValueOf(*product, type) >= _stateInfo->AmountNeeded;
    });
    const bool found = covering != _widgets.end();
    int start = found ? static_cast<int>(covering - _widgets.begin()) : std::max(0, count - WidgetCount);

    int slots = WidgetCount;
    // A video control takes one of the WidgetCount slots, leaving two for packs, and reports its
    // reward to HandleAdWatched.
    const auto addAd = [&](const Ref<RewardedAdWatchingControl>& source, const AdPlacementOptionsId& placement) {
        const Ref<RewardedAdWatchingControl> control = Instantiate(source, _layoutRoot);
        control->Initialize(AdPlacementsManager::GetAdPlacementData(placement));
        control->OnAdWatchedSuccess.Add(this, &NotEnoughCoinsOrKeysSlice::HandleAdWatched);
        --slots;
        return control;
    };
    if (type == CurrencyType::Coins && _freeCoinsAdWathingControlTemplate) {
        _freeCoinsAdWathingControl = addAd(_freeCoinsAdWathingControlTemplate, AdPlacementOptionsId::FreeCoinsID);
    } else if (type == CurrencyType::Keys && _freeKeysAdWathingControlTemplate && !_keysAdShown &&
               GameDataManager::Instance().General()->EnableNotEnoughKeysAds) {
        const Shared<AdPlacementData> daily =
            AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::DailyVideoID);
        // The daily video is offered here only if the reward it gives next is keys, since another
        // reward would not reduce the shortfall.
        const Shared<RewardItemData> next = daily ? AppManagers::AdPlacements().GetNextVideoReward(*daily) : nullptr;
        if (next && next->ID == "Keys") {
            // Nothing sets this back, so a later rebuild leaves the keys video out and gives its
            // slot to a pack.
            _keysAdShown = true;
            _freeKeysAdWathingControl = addAd(_freeKeysAdWathingControlTemplate, AdPlacementOptionsId::DailyVideoID);
            // With two slots left, moving the start by one keeps the largest pack in view: of five
            // packs, 3 and 4 are shown instead of 2 and 3. A covering pack stays the first one
            // shown.
            if (!found)
                start = std::min(count, start + 1);
        }
    }

    int index = start;
    for (; index < count && slots > 0; ++index, --slots)
        AddCell(index);
    // Fills slots left over when too few packs follow the start. With five packs, start 4 and
    // three slots, the tiles are 4, then 3, then 2.
    for (int below = start - 1; below >= 0 && slots > 0; --below, --slots)
        AddCell(below);
}

void NotEnoughCoinsOrKeysSlice::HandleDailyVideoWatched() {
    // The day's first video may be this screen's own, whose control has yet to say what it paid: rebuilt at once, the
    // list would drop that control first, and the keys would not count against the amount needed.
    StopRoutine(_rebuildRoutine);
    // The pending routine is stopped first, so several videos in one frame lead to a single
    // rebuild. PrepareHide needs the stored id to cancel it.
    _rebuildRoutine = StartRoutine(RebuildAtTheEndOfTheFrame());
}

Routine NotEnoughCoinsOrKeysSlice::RebuildAtTheEndOfTheFrame() {
    co_await EndOfFrame{};
    BuildList();
}

void NotEnoughCoinsOrKeysSlice::AddCell(int index) {
    const Shared<ShopWidgetData>& cell = _widgets[index];
    const Ref<ShopWidget> source = _shopWidgetCollection->FindWidget(cell->Widget);
    // A cell without a matching widget is logged and skipped, but BuildList still counts its slot
    // as used.
    if (!source)
        return AppLegacyLoggers::Instance().UI.Warning("No ShopWidget found for Widget Type '" + cell->Widget + "'");
    const Ref<ShopWidget> widget = Instantiate(source, _layoutRoot);
    widget->BuildElement(cell, index, {});
    _shown.push_back(widget);
}

std::vector<Shared<ShopWidgetData>> NotEnoughCoinsOrKeysSlice::ShownCells() const {
    std::vector<Shared<ShopWidgetData>> cells;
    for (const Ref<ShopWidget>& shown : _shown)
        if (shown)
            cells.push_back(shown->ShopWidgetData);
    return cells;
}

void NotEnoughCoinsOrKeysSlice::HandlePurchase(const Shared<ProductData>& product) {
    if (!product)
        return;
    if (_ruruvirWidget)
        RuruvirShopWidget::UpdateOffer(*_ruruvirWidget);
    // Both screens of coins and keys hear every purchase: a key pack bought on the screen of keys over this one is no
    // answer to this one's caller, whose screen would close under the player.
    if (!IsBoughtHere(*product))
        return;
    // Only what the purchase gives of the missing currency counts against the amount.
    _stateInfo->AmountNeeded -= ValueOf(*product, _stateInfo->Currency);
    // The caller hears of each purchase made here, even one that falls short. With 500 needed, a
    // pack of 300 leaves 200 and reports false; a second one leaves -100 and reports true, hence
    // the test for less than 1.
    _stateInfo->Callback(_stateInfo->AmountNeeded < 1);
}

bool NotEnoughCoinsOrKeysSlice::IsBoughtHere(const ProductData& product) const {
    // The Id alone would also match the same pack bought on the other screen, so the tile must
    // have a purchase under way. This relies on the tile still saying so when PurchaseComplete is
    // raised.
    return std::ranges::any_of(_shown, [&product](const Ref<ShopWidget>& tile) {
        return tile && tile->IsPurchaseInProgress() && tile->ProductData && tile->ProductData->Id == product.Id;
    });
}

void NotEnoughCoinsOrKeysSlice::HandleAdWatched(const Shared<RewardItemData>& reward) {
    if (!reward)
        return;
    // The reward's currency is not compared with the missing one; BuildList picks the video by
    // that currency. Unlike a purchase, a video that leaves a remainder tells the caller nothing
    // yet.
    _stateInfo->AmountNeeded = std::max(0, _stateInfo->AmountNeeded - reward->Value);
    if (_stateInfo->AmountNeeded == 0)
        _stateInfo->Callback(true);
}

void NotEnoughCoinsOrKeysSlice::Close() {
    // Without a callback nobody else would take the screen away, so it dismisses itself through
    // the system, or goes back when there is no provider. With a callback, the caller gets the
    // answer and decides.
    if (!_stateInfo->Callback && _stateInfo->DismissWhenClosing) {
        if (const Ref<SystemProvider> systems = SystemProvider::Instance())
            return systems->GetSystem<NotEnoughCurrencySystem>()->Dismiss(true);
        UIManager::Navigation().GoBack();
        return;
    }
    _stateInfo->Callback(_stateInfo->AmountNeeded < 1);
}

void NotEnoughCoinsOrKeysSlice::PrepareHide() {
    Slice::PrepareHide();
    // PrepareShow adds these handlers without removing old ones, so skipping this would make the
    // next show count each purchase twice.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::AdPlacements().OnDailyVideoWatched.RemoveAll(this);
    // A rebuild still waiting for the end of the frame would otherwise create tiles for a screen
    // being hidden.
    StopRoutine(_rebuildRoutine);
    for (const Ref<RewardedAdWatchingControl>& control : {_freeCoinsAdWathingControl, _freeKeysAdWathingControl})
        if (control)
            control->OnAdWatchedSuccess.RemoveAll(this);
}

VORN_REFLECT(NotEnoughCoinsOrKeysSlice, Slice) {
    FIELDS(_coinsHeaderIcon, _keysHeaderIcon, _ruruvirWidget, _freeCoinsAdWathingControlTemplate,
           _freeKeysAdWathingControlTemplate, _currencyTypeText, _currencyNeededText, _shopWidgetCollection,
           _layoutRoot);
    METHOD(Close);
}

} // namespace VORN::Tarnox
