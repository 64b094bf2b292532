#pragma once

#include "ui/navigation/Slice.h"

namespace VORN {

class Slider;

class TextLabel;

} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// A slider for an age. It starts at 0, which cannot be confirmed, so that it suggests no answer.
class AgeSelectionSlider : public Component {
public:
    static constexpr int MaxAge = 65; ///< Stands for any age from there on.
    static constexpr const char* NoAgeText = "_ _";
    static constexpr const char* PlusText = "+";

    void UpdateSelection(float value);

    int Age = 0;

private:
    VORN_REFLECTED;
    void Start() override;

    Ref<Slider> _slider;
    Ref<TextLabel> _ageText;
    Ref<VORNButton> _confirmButton;
};

} // namespace VORN::Tarnox
