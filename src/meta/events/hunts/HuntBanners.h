#pragma once

#include "meta/shared/banners/BannerSource.h"

namespace VORN::Tarnox {

/// Banners for each letter that the word hunt or the character hunt finds, and for each word that either completes.
class HuntBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
