#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "ui/images/AddressableCurrencyPackVisuals.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/CurrencyVisualAddressType.h"

namespace VORN::Tarnox {

/// Visuals whose icon and packs are loaded by address, the icon's address following the running season when asked.
/// They report their currency once the icon has been tried and every pack has loaded.
class AddressableCurrencyVisuals final : public BaseCurrencyVisuals {
public:
    static constexpr std::string_view MenuItem = "AddressableCurrencyVisuals";

    /// `Default`: the format is the address. `Season`: its {0} is the running season hunt's visuals id, or
    /// "event_coin_purple" without one.
    static std::string GetVisualAddress(CurrencyVisualAddressType addressType, std::string_view addressFormat);

    Shared<Sprite> Icon() const override { return _currentIcon; }
    int PackCount() const override { return static_cast<int>(_packs.size()); }
    const BaseCurrencyPackVisuals& GetPack(int index) const override { return _packs.at(index); }
    void PreloadAssets(Delegate<Tarnox::CurrencyType> onDone) override;
    void CleanupAssets() override;

    /// Requests the icon and every pack again, at their current addresses.
    void ReloadAssets();
    /// The icon has been tried, and every pack has loaded.
    bool IsComplete() const;

private:
    VORN_REFLECTED;

    void HandleIconLoaded(Ref<Sprite> icon);
    void HandleIconFailed();
    void NotifyWhenComplete();

    std::string _iconAddressFormat;
    CurrencyVisualAddressType _addressType{};
    std::vector<AddressableCurrencyPackVisuals> _packs;

    std::unique_ptr<AbstractAssetLoader<Sprite>> _assetLoader;
    Shared<Sprite> _currentIcon;
    Delegate<Tarnox::CurrencyType> _onAssetsRefreshedCallback;
    bool _isDone = false;
};

} // namespace VORN::Tarnox
