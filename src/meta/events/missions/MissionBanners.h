#pragma once

#include "meta/shared/banners/BannerSource.h"

namespace VORN::Tarnox {

/// A banner for each mission completed, and for each set of missions completed.
class MissionBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
