#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

struct PromotionData;

/// A banner that a promotion popup places under its banner root, picked by the object name that the popup display's
/// `BannerType` gives. The feature that a promotion links to supplies its banner.
class PromotionPopupBanner : public Component {
public:
    virtual void SetData(const Shared<PromotionData>& /*promotion*/) {}
    void Hide() { Owner().SetActive(false); }
};

} // namespace VORN::Tarnox
