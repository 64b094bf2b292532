#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Shows the running season's token as a picture.
// TODO(season-hunt): load the token of the current season; until then there is no season, and it shows nothing.
class SeasonHuntTokenImageLoader final : public Component {
public:
    void LoadToken() {}

private:
    VORN_REFLECTED;
};

/// Shows the running season's token as a model.
// TODO(season-hunt): load the token model of the current season; until then it shows nothing.
class SeasonHuntTokenLoader final : public Component {
public:
    void LoadToken() {}

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
