#pragma once

#include "ui/images/ImageLoader.h"

#include <string_view>

namespace VORN::Tarnox {

/// Shows the running season's token as a picture: "hunt_token_<id>_preview", else the default token's.
class SeasonHuntTokenImageLoader final : public ImageLoader {
public:
    static constexpr std::string_view DefaultPreviewId = "hunt_token_default_preview";

    /// Nothing without a season.
    void LoadToken();

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
