#pragma once

#include "engine/ui/controls/Selectable.h"

namespace VORN {

class TextLabel;
enum class EditKey;

/// One line of text that the player types. A click, or Tab from the keys, starts editing; Enter, Tab or a touch
/// elsewhere ends it. Enter then submits the form: it presses the screen's main control.
class InputField : public Selectable {
public:
    const std::string& Text() const { return _text; }
    /// Raises `OnValueChanged` if that is a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// The field that takes the typing now, or null.
    static InputField* Editing();
    bool IsFocused() const;
    void Focus();
    /// Raises `OnEndEdit` if it had the focus.
    void Unfocus();
    void OnPointerClick(const PointerEventData& pointer) override;

    int CharacterLimit = 256;
    EngineEvent<std::string> OnValueChanged;
    EngineEvent<std::string> OnSubmit; ///< On Enter, before `OnEndEdit`.
    EngineEvent<std::string> OnEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void Update() override;
    void Type(std::string_view typed);
    void Press(EditKey key);
    void Commit();
    void Refresh();
    /// In the label's space.
    float CaretX(size_t index) const;

    std::string _text;
    Ref<TextLabel> _label;         ///< Left-aligned and filling a masked parent, in which it slides to show the caret.
    Ref<SceneObject> _placeholder; ///< Active while there is no text.
    Ref<RectTransform> _caret;     ///< A child of the label.
    bool _isPassword = false;      ///< Draws a dot for each character, so that the text is never on the screen.
    std::u32string _characters;
    size_t _caretIndex = 0;
    double _editedAt = 0;
};

} // namespace VORN
