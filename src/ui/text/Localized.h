#pragma once

#include "core/Format.h"
#include "engine/scene/Component.h"

#include <functional>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Keeps a label in the current language while it is enabled. It shows the text of its key or, once one is set, what
/// its provider returns; the provider is asked again at every change of language.
class BaseLocalized : public Component {
public:
    using TextProvider = std::function<std::string()>;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    void SetText(TextProvider provider);
    /// Forgets the provider; the key's text returns with the next refresh.
    void Clean() { _textProvider.reset(); }
    /// Until the next refresh.
    void SetTextDirectly(const std::string& text);
    void SetColor(Color color);
    void UpdateText();
    /// The authored one, else the one on this object.
    Ref<TextLabel> TextField();

protected:
    virtual void SetLocalizedText(std::string value) { SetTextDirectly(value); }
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    std::string _key;
    Ref<TextLabel> _textField;
    std::optional<TextProvider> _textProvider;
};

/// The usual localized label. A written backslash and n in its text is a line break.
class RichTextLocalized : public BaseLocalized {
public:
    static constexpr std::string_view EscapedBreakLine = "\\n"; ///< As a table may write a line break.
    static constexpr std::string_view UnescapedBreakLine = "\n";

protected:
    void SetLocalizedText(std::string value) override;
};

/// Shows its text exactly as the table has it.
class UILocalized : public BaseLocalized {};

/// Marks a label whose text is the same in every language.
class UIUnlocalized : public Component {};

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
