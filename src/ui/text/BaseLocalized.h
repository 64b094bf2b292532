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

} // namespace VORN::Tarnox
