#pragma once

#include "meta/shared/banners/BannerSource.h"

namespace VORN::Tarnox {

/// A banner for each milestone of a challenge that a run completes.
class ChallengeBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
