#pragma once

#include "meta/store/widgets/HeaderWidgets.h"

namespace VORN::Tarnox {

/// A header shown only while social features are allowed.
class SocialMediaBannerWidget final : public SectionHeaderWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
