/*
 * Loads a currency's icon and the assets of its packs, and calls back when all are there.
 * `ReloadAssets` starts one icon request and one reload per pack; each result leads to
 * `NotifyWhenComplete`, so the order of arrival does not matter. The callback is kept, so a later
 * `ReloadAssets` reports through it too.
 */
#include "ui/images/AddressableCurrencyVisuals.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "records/economy/Currency.h"
#include "ui/images/AddressableSeasonalCurrencyVisualSet.h"

namespace VORN::Tarnox {

std::string AddressableCurrencyVisuals::GetVisualAddress(CurrencyVisualAddressType addressType,
                                                         std::string_view addressFormat) {
    switch (addressType) {
    case CurrencyVisualAddressType::Default: return std::string(addressFormat);
    case CurrencyVisualAddressType::Season:
        // The season's id fills the placeholder: `icon_{0}` with the id `winter` gives
        // `icon_winter`.
        return Format(addressFormat, AddressableSeasonalCurrencyVisualSet::SeasonVisualsId());
    }
    // Reached by a value that no case names, such as a number cast to the enum.
    throw ArgumentException(Format("There is no currency address type {0}", static_cast<int>(addressType)));
}

void AddressableCurrencyVisuals::PreloadAssets(Delegate<Tarnox::CurrencyType> onDone) {
    // Stored before the reload, so that it is in place even if a result arrives within that call.
    _onAssetsRefreshedCallback = std::move(onDone);
    ReloadAssets();
}

void AddressableCurrencyVisuals::ReloadAssets() {
    // The loader is made on first use and kept, so its handlers are hooked once and a repeated
    // reload does not run them twice.
    if (!_assetLoader) {
        _assetLoader = std::make_unique<AbstractAssetLoader<Sprite>>(this, true);
        _assetLoader->OnRequestSuccess.Add(this, &AddressableCurrencyVisuals::HandleIconLoaded);
        _assetLoader->OnRequestError.Add(this, &AddressableCurrencyVisuals::HandleIconFailed);
    }
    // Lowered before the requests, so that a pack finishing first cannot report completion on the
    // strength of the former icon.
    _isDone = false;
    _assetLoader->ClearRequest();
    _assetLoader->Request(GetVisualAddress(_addressType, _iconAddressFormat));
    for (AddressableCurrencyPackVisuals& pack : _packs)
        pack.ReloadAssets({this, [this](bool) { NotifyWhenComplete(); }});
}

void AddressableCurrencyVisuals::HandleIconLoaded(Ref<Sprite> icon) {
    _isDone = true;
    _currentIcon = icon ? std::static_pointer_cast<Sprite>(icon->shared_from_this()) : nullptr;
    NotifyWhenComplete();
}

void AddressableCurrencyVisuals::HandleIconFailed() {
    EngineLog::Error("Failed to load currency icon with id " + GetVisualAddress(_addressType, _iconAddressFormat));
    // A failed icon counts as done too, with a null icon, so that it does not hold back the
    // callback.
    _isDone = true;
    _currentIcon = nullptr;
    NotifyWhenComplete();
}

bool AddressableCurrencyVisuals::IsComplete() const {
    // Without packs the icon alone decides, since `all_of` is true for an empty range.
    return _isDone && std::ranges::all_of(_packs, &AddressableCurrencyPackVisuals::IsComplete);
}

void AddressableCurrencyVisuals::NotifyWhenComplete() {
    if (IsComplete() && _onAssetsRefreshedCallback)
        _onAssetsRefreshedCallback(CurrencyType);
}

void AddressableCurrencyVisuals::CleanupAssets() {
    if (_assetLoader)
        _assetLoader->ClearRequest();
    for (AddressableCurrencyPackVisuals& pack : _packs)
        pack.CleanupAssets();
}

VORN_REFLECT(AddressableCurrencyVisuals, BaseCurrencyVisuals) {
    FIELDS(_iconAddressFormat, _addressType, _packs);
}

} // namespace VORN::Tarnox
