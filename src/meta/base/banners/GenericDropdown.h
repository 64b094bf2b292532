/*
 * Adds a single text label to the base banner; Initialize replaces the text left by the previous
 * notice.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/base/banners/Dropdown.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class GenericDropdown final : public Dropdown {
public:
    void Initialize(std::string_view text);

private:
    VORN_REFLECTED;
    Ref<TextLabel> _labelText;
};

} // namespace VORN::Tarnox
