/*
 * Keeps a text's glyphs up to date in two lazy stages: `EnsureShaped` parses and shapes, and
 * `GetTextLayout` picks a size and places the glyphs for the present rectangle. The setters for
 * text, font and arrangement do no such work themselves; they call `Reshape` when the glyphs
 * change or `Rearrange` when just their places do, and the next query or mesh build catches up.
 * `_shaped`, `_fontVersion` and `_arrangedIn` record what is still valid.
 */
#include "engine/ui/text/TextLabel.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextMesh.h"

namespace VORN {
namespace {

// Line widths are divided by the size, so it must stay above zero.
constexpr float SmallestFontSize = 0.01f;

void MakeUpperCase(std::vector<char32_t>& characters) {
    for (char32_t& character : characters) {
        std::string utf8;
        AppendUtf8(utf8, character);
        size_t start = 0;
        // Keeping just the first code point of the result leaves one character for each style,
        // even where the upper case is longer.
        character = NextCodePoint(ToUpper(utf8), start);
    }
}

} // namespace

void TextLabel::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Reshape();
}

void TextLabel::SetLiteral(bool literal) {
    if (std::exchange(_literal, literal) != literal)
        Reshape();
}

float TextLabel::FontSize() {
    GetTextLayout();
    return _arrangedSize;
}

void TextLabel::SetFontSize(float size) {
    // A `_maxSize` of 0 follows `_size`, so the old size is written down first: going from 44 to
    // 20 with automatic sizing off still leaves 44 as the largest size for when it is turned on
    // again.
    if (!_autoSize && _maxSize == 0)
        _maxSize = _size;
    if (std::exchange(_autoSize && _maxSize > 0 ? _maxSize : _size, size) != size)
        Rearrange();
}

void TextLabel::SetAutoSize(bool autoSize) {
    if (std::exchange(_autoSize, autoSize) != autoSize)
        Rearrange();
}

void TextLabel::SetAlignment(Alignment alignment) {
    if (std::exchange(_align, alignment) != alignment)
        Rearrange();
}

void TextLabel::SetWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap)
        Rearrange();
}

void TextLabel::SetFont(Shared<FontAsset> font) {
    _font = std::move(font);
    Reshape();
}

void TextLabel::SetFontMaterial(Shared<FontMaterial> material) {
    Change(_style, std::move(material));
}

void TextLabel::Reshape() {
    _shaped = false;
    Rearrange();
}

void TextLabel::Rearrange() {
    _arrangedIn.reset();
    SetVerticesDirty();
    if (IsActiveAndEnabled() && GetComponent<ContentSizeFitter>())
        Layout::MarkDirty(GetTransform());
}

void TextLabel::EnsureShaped() {
    if (_shaped && _fontVersion == FontAsset::Version())
        return;
    _styled.Parse(_text, !_literal, LargestSize());
    if (_upperCase)
        MakeUpperCase(_styled.Characters);
    _layout.Shape(_styled, _font ? *_font : FontAsset::Default(), _letterSpacing);
    _shaped = true;
    _fontVersion = FontAsset::Version();
    // New glyphs need placing even where the rectangle is the same.
    _arrangedIn.reset();
    SetVerticesDirty();
}

const TextLayout& TextLabel::GetTextLayout() {
    // Shaping comes first, as it may reset `_arrangedIn` and so rule out the shortcut below.
    EnsureShaped();
    const Rect rect = GetRectTransform().GetRect();
    if (_arrangedIn == rect)
        return _layout;

    const float largest = std::max(LargestSize(), SmallestFontSize);
    _arrangedSize =
        _autoSize ? _layout.FitSize(_minSize > 0 ? _minSize : largest / 2, largest, rect.Size(), Setting()) : largest;
    _layout.Arrange(_arrangedSize, rect, Setting());
    _arrangedIn = rect;
    return _layout;
}

Vec2 TextLabel::PreferredSize(float width) {
    EnsureShaped();
    _arrangedIn.reset(); // Measuring breaks the lines anew.
    return _layout.Measure(std::max(LargestSize(), SmallestFontSize), width, Setting());
}

LayoutSizes TextLabel::ContentSizes(int axis) {
    // The height follows from the width that the rectangle has at the time of the call, so the
    // width must be settled first.
    return {0, axis == 0 ? PreferredSize().x : PreferredSize(GetRectTransform().Size().x).y};
}

int TextLabel::FindLinkAt(Vec2 screenPoint) {
    const std::optional<Vec2> point = ScreenToLocalPoint(GetTransform(), screenPoint);
    if (!point)
        return -1;
    for (const PlacedGlyph& glyph : GetTextLayout().Glyphs()) {
        const int link = _styled.Styles[glyph.Character].Link;
        // From a quarter em below the baseline to one em above it.
        const Rect cell{glyph.Pen.x, glyph.Pen.y - 0.25f * glyph.Size, glyph.Advance, 1.25f * glyph.Size};
        if (link >= 0 && cell.Contains(*point))
            return link;
    }
    return -1;
}

const std::string& TextLabel::LinkId(int index) {
    EnsureShaped();
    return _styled.Links.at(index);
}

void TextLabel::PopulateMesh(UIMesh& mesh) {
    _glyphPage = BuildTextMesh(mesh, GetTextLayout(), _styled, GetColor(), _style.get());
}

Appearance TextLabel::GetAppearance() const {
    return {_glyphPage, Appearance::Shading::Text};
}

void TextLabel::OnEnable() {
    Graphic::OnEnable();
    // `Rearrange` does not mark the layout of an inactive label, so changes made meanwhile are
    // announced here.
    Rearrange();
}

bool TextLabel::IsMeshStale() const {
    return _fontVersion != FontAsset::Version() || GlyphAtlas::Instance().IsOutgrown(_glyphPage);
}

void TextLabel::OnDisable() {
    Graphic::OnDisable();
    _glyphPage = nullptr;
}

VORN_REFLECT(TextLabel, Graphic) {
    FIELDS(_text, _font, _style, _size, _minSize, _maxSize, _autoSize, _align, _wrap, _ellipsis, _literal, _upperCase,
           _lineHeight, _letterSpacing);
    type.Method<&TextLabel::SetTextFromData>("SetText");
    METHOD(SetFontSize);
}

} // namespace VORN
