#pragma once

#include "meta/base/banners/Dropdown.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class Achievement;
class RichTextLocalized;

/// The banner of an achievement tier just reached: its tier, its title and "complete".
class AchievementCompleteDropdown final : public Dropdown {
public:
    static constexpr const char* CompleteText = "complete";

    void Initialize(const Shared<Achievement>& achievement);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<Image> _tierImage;
};

} // namespace VORN::Tarnox
