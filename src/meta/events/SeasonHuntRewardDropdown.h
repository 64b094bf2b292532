#pragma once

#include "meta/base/banners/Dropdown.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class SeasonHuntTokenImageLoader;

/// The banner of a season tier just unlocked: the season's token and a message.
class SeasonHuntRewardDropdown final : public Dropdown {
public:
    /// An empty message leaves the text as it is.
    void Initialize(const std::string& message);

private:
    VORN_REFLECTED;

    Ref<SeasonHuntTokenImageLoader> _imageLoader;
    Ref<TextLabel> _message;
};

} // namespace VORN::Tarnox
