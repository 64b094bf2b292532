#pragma once

#include "ui/images/BaseCurrencyPackVisuals.h"

namespace VORN::Tarnox {

/// A pack whose icon and model are in the data itself.
class CurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    const Tarnox::ItemVisualSet& ItemVisualSet() const override { return _itemVisualSet; }

private:
    VORN_REFLECTED;

    Tarnox::ItemVisualSet _itemVisualSet;
};

} // namespace VORN::Tarnox
