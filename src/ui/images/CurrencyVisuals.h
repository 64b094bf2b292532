#pragma once

#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/CurrencyPackVisuals.h"

namespace VORN::Tarnox {

/// Visuals whose pictures are in the data itself: nothing is loaded.
class CurrencyVisuals final : public BaseCurrencyVisuals {
public:
    static constexpr std::string_view MenuItem = "CurrencyVisuals";

    Shared<Sprite> Icon() const override { return _icon; }
    int PackCount() const override { return static_cast<int>(_packs.size()); }
    const BaseCurrencyPackVisuals& GetPack(int index) const override { return _packs.at(index); }

private:
    VORN_REFLECTED;

    Shared<Sprite> _icon;
    std::vector<CurrencyPackVisuals> _packs;
};

} // namespace VORN::Tarnox
