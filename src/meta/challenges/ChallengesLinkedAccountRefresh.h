#pragma once

#include "meta/social/LinkedAccountRefresh.h"

namespace VORN::Tarnox {

/// A newly linked account's tournament, fetched anew, and its challenge progress, sent. It looks the managers up at
/// each call, so it may be made before them.
class ChallengesLinkedAccountRefresh final : public LinkedAccountRefresh {
public:
    AnyTask Fetch() override;
    Task<> Submit() override;
};

} // namespace VORN::Tarnox
