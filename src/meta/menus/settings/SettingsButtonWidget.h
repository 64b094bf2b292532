#pragma once

#include "core/Task.h"
#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN {

class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A row of the lists that pick a language, a song or a country.
class SettingsButtonWidget : public Component {
public:
    void InitializeButton(std::string_view buttonText, std::string buttonData);
    void SetSelected(bool selected);
    void HandleClick() { OnClicked.Raise(Data); }

    std::string Data;
    Event<std::string> OnClicked; ///< With the data.

private:
    VORN_REFLECTED;
    Ref<TextLabel> _buttonText;
    Ref<Image> _checkBox;
};

} // namespace VORN::Tarnox
