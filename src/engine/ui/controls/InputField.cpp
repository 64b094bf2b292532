/*
 * Edits one line of text as code points in _characters and publishes it as UTF-8 in _text. Typed
 * text and keys go through Type and Press, then Commit rebuilds _text and Refresh brings label,
 * placeholder and caret into line. A single focus, shared by the fields, decides which one reads
 * the keyboard in Update. CaretX reads the label's layout back to place the caret and to slide
 * long text.
 */
#include "engine/ui/controls/InputField.h"

#include "core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/Input.h"

namespace VORN {
namespace {

constexpr double BlinkSeconds = 1;
/// Kept free between the caret and the right edge.
constexpr float CaretRoom = 8;

Ref<InputField> focused;

} // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before)
        OnValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _characters.clear();
    // Type inserts at the caret, which could lie beyond the end of the emptied string. OnEnable
    // passes _text itself, which works because Type has read it through before Commit clears it.
    _caretIndex = 0;
    Type(text);
    Commit();
}

InputField* InputField::Editing() {
    return focused.Get();
}

bool InputField::IsFocused() const {
    return focused.Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    // The old field goes first, since its Unfocus switches text input off; done later, that would
    // undo the call below.
    if (focused)
        focused->Unfocus();
    focused = this;
    Input::SetTextInputActive(true);
    Refresh();
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    focused = nullptr;
    Input::SetTextInputActive(false);
    Refresh();
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData& pointer) {
    if (!IsInteractable())
        return;
    if (const auto point = _label ? ScreenToLocalPoint(_label->GetTransform(), pointer.Position) : std::nullopt) {
        _caretIndex = 0;
        // The caret passes a character once the touch is beyond its middle: for one from 10 to 20,
        // a touch at 14 stays before it and one at 16 goes after.
        while (_caretIndex < _characters.size() && (CaretX(_caretIndex) + CaretX(_caretIndex + 1)) / 2 < point->x)
            ++_caretIndex;
    }
    Focus();
    // Focus returns early for a field already being edited, and the caret must still move.
    Refresh();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (_label) {
        _label->SetLiteral(true);
        _label->SetWrap(false);
        _label->SetAutoSize(false);
    }
    SetTextWithoutNotify(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Update() {
    if (!IsFocused())
        return;
    const Touch* touch = Input::CurrentTouch();
    if (Input::BackPressed() ||
        (touch && touch->Phase == TouchPhase::Began && !ContainsScreenPoint(GetRectTransform(), touch->Position)))
        return Unfocus();
    // Refresh resets _editedAt, so the caret shows for the first half second after an edit.
    if (_caret)
        _caret->Owner().SetActive(std::fmod(Time::RealTime() - _editedAt, BlinkSeconds) < BlinkSeconds / 2);
    if (Input::TypedText().empty() && Input::EditKeys().empty())
        return;

    const std::string before = _text;
    Type(Input::TypedText());
    for (const EditKey key : Input::EditKeys())
        Press(key);
    Commit();
    if (_text != before)
        OnValueChanged.Raise(_text);
    // Looked for after the commit, so OnSubmit carries what was typed in the same frame.
    if (std::ranges::count(Input::EditKeys(), EditKey::Enter) > 0) {
        OnSubmit.Raise(_text);
        Unfocus();
        EventSystem::PressMain();
    }
}

void InputField::Type(std::string_view typed) {
    for (size_t at = 0; at < typed.size() && std::ssize(_characters) < CharacterLimit;) {
        if (const char32_t character = NextCodePoint(typed, at); character >= U' ')
            _characters.insert(_caretIndex++, 1, character);
    }
}

void InputField::Press(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        if (_caretIndex > 0)
            _characters.erase(--_caretIndex, 1);
        break;
    case EditKey::Delete: _characters.erase(_caretIndex, 1); break;
    case EditKey::Left: _caretIndex -= _caretIndex > 0; break;
    case EditKey::Right: _caretIndex += _caretIndex < _characters.size(); break;
    case EditKey::Home: _caretIndex = 0; break;
    case EditKey::End: _caretIndex = _characters.size(); break;
    case EditKey::Enter: break;
    }
}

void InputField::Commit() {
    _text.clear();
    for (const char32_t character : _characters)
        AppendUtf8(_text, character);
    Refresh();
}

void InputField::Refresh() {
    _editedAt = Time::RealTime();
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
    if (!_label)
        return;

    if (_isPassword) {
        std::string dots;
        // One dot per code point keeps the glyphs in step with _caretIndex.
        for (size_t i = 0; i < _characters.size(); ++i)
            dots += "\u2022";
        _label->SetText(dots);
    } else {
        _label->SetText(_text);
    }
    RectTransform& rect = _label->GetRectTransform();
    const float caret = CaretX(_caretIndex);
    // With the right edge at 300, a caret at 350 slides the label by 300 - 8 - 350 = -58; a caret
    // at 200 leaves it at 0.
    const float slide = IsFocused() ? std::min(rect.GetRect().Max().x - CaretRoom - caret, 0.0f) : 0;
    rect.SetAnchoredPosition({slide, rect.AnchoredPosition().y});
    if (_caret) {
        _caret->Owner().SetActive(IsFocused());
        _caret->SetLocalPosition({caret, _caret->LocalPosition().y, 0});
    }
}

// An index past the last glyph gives that glyph's end, and a label without glyphs gives its left
// edge. Callers check _label first.
float InputField::CaretX(size_t index) const {
    float x = _label->GetRectTransform().GetRect().x;
    for (const PlacedGlyph& glyph : _label->GetTextLayout().Glyphs()) {
        if (glyph.Character >= index)
            return glyph.Pen.x;
        x = glyph.Pen.x + glyph.Advance;
    }
    return x;
}

VORN_REFLECT(InputField, Selectable) {
    FIELDS(_text, _label, _placeholder, _caret, _isPassword, CharacterLimit, OnValueChanged, OnSubmit, OnEndEdit);
    METHOD(Focus);
}

} // namespace VORN
