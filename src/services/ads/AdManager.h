#pragma once

#include "core/Event.h"

namespace VORN::Tarnox {

// TODO(ads): the manager itself; until then no ad ever plays.
class AdManager {
public:
    static AdManager& Instance() {
        static AdManager instance;
        return instance;
    }

    bool IsAdPlaying() const { return false; }

    Event<> OnAnyAdClosed;
};

} // namespace VORN::Tarnox
