#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// A tile that shows one text of its cell and sells nothing.
class BannerShopWidget : public ShopWidget {
public:
    void RefreshWidget() override;

private:
    VORN_REFLECTED;
    Ref<RichTextLocalized> _bannerText; ///< Shows the cell's "text"; may be unset.
};

} // namespace VORN::Tarnox
