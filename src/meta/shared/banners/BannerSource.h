#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class DropdownPanel;

/// What tells of a feature in banners: a component beside the panel on the UI root. When banners are first allowed or
/// disallowed, the panel lets each source beside it subscribe to its feature's happenings, and the source queues its
/// banners with the panel from then on. A feature without one drops no banners.
class BannerSource : public Component {
public:
    virtual void SubscribeBanners(DropdownPanel& panel) = 0;
};

} // namespace VORN::Tarnox
