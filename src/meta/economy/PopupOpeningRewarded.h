#pragma once

#include "meta/menus/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens the rewarded popups of the popup queue: offline earnings, timed riches, the surprise gift and the try-item
/// offers, each by the view of its own popup data.
// TODO(rewarded-popups): the popups' screens. Their conditions and game data are in place, but until the screens are
// the popup queue's data lists none of these types, and an entry that did would open nothing.
class PopupOpeningRewarded final : public PopupOpening {
public:
    void Open(const PopupEntry& /*entry*/) override {}
};

} // namespace VORN::Tarnox
