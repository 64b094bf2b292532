#pragma once

#include <functional>

#include "core/Format.h"
#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A number, grouped as the current language does.
class NumberLocalized : public Component {
public:
    /// Stands for "leave the label's own colour".
    static constexpr Color DefaultColor{0.99f, 0.99f, 0.99f, 1};

    /// `format` wraps the number, as "x{0}" does.
    void SetValue(FormatArgument value, std::string format = {});
    void SetFormat(std::string format);
    void SetColor(Color color);

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void UpdateText();

    Ref<TextLabel> _textField;
    std::optional<FormatArgument> _value;
    std::string _format;
    Color _color = DefaultColor;
};

} // namespace VORN::Tarnox
