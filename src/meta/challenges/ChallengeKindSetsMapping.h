#pragma once

#include <string>

namespace VORN::Tarnox {

/// For the analytics of one challenge's sets.
struct ChallengeKindSetsMapping {
    std::string ID;
    std::string SetsID;
};

} // namespace VORN::Tarnox
