#pragma once

#include "ui/scrolling/ScrollingSelector.h"
#include "ui/scrolling/ScrollingSelectorElement.h"

namespace VORN {

class TextLabel;

} // namespace VORN

namespace VORN::Tarnox {

/// An entry of a wheel that picks a month and a year of birth: a month's name, a year, or a blank.
class AgeScrollEntry : public ScrollingSelectorElement {
public:
    /// 1 for January.
    void ShowMonth(int month);
    void ShowYear(int year);
    void ShowBlank();

private:
    VORN_REFLECTED;

    Ref<TextLabel> _text;
    std::string _blankText = "----";
};

} // namespace VORN::Tarnox
