#pragma once

#include "meta/shared/banners/BannerSource.h"

namespace VORN::Tarnox {

/// A banner for each reward of the season hunt that is unlocked.
class SeasonHuntBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
