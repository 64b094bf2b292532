#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/TextLayout.h"

namespace VORN {

/// A text in a rectangle, with the tags that `StyledText` lists. By default it wraps, shrinks until it fits, and
/// catches no touches. Setting a text no longer than an earlier one allocates nothing.
class TextLabel : public Graphic, public ILayoutContent {
public:
    TextLabel() { RaycastTarget = false; }

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// A literal label shows tags as they stand. Use it for whatever a player wrote.
    bool IsLiteral() const { return _literal; }
    void SetLiteral(bool literal);

    /// The size in use: with automatic sizing, the one that it chooses for the present text and rectangle.
    float FontSize();
    /// With automatic sizing on, this is the largest size. With it off, the range of sizes stays as it was.
    void SetFontSize(float size);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize);

    Alignment GetAlignment() const { return _align; }
    void SetAlignment(Alignment alignment);
    void SetWrap(bool wrap);
    /// Null for the default font.
    void SetFont(Shared<FontAsset> font);
    /// Null for neither outline nor shadow.
    const Shared<FontMaterial>& GetFontMaterial() const { return _style; }
    void SetFontMaterial(Shared<FontMaterial> material);

    /// The extent of the text at its largest size, in lines no longer than `width`.
    Vec2 PreferredSize(float width = INFINITY);
    /// The glyphs as they now lie in the rectangle. Like all queries, it also works on an inactive label.
    const TextLayout& GetTextLayout();

    /// The index of the link at a screen point, or -1.
    int FindLinkAt(Vec2 screenPoint);
    /// Throws when there is no such link.
    const std::string& LinkId(int index);

    LayoutSizes ContentSizes(int axis) override;
    void OnFieldsChanged() override { Reshape(); }

protected:
    void PopulateMesh(UIMesh& mesh) override;
    Appearance GetAppearance() const override;
    bool IsMeshStale() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void SetTextFromData(const std::string& text) { SetText(text); }
    void Reshape();
    void Rearrange();
    void EnsureShaped();
    float LargestSize() const { return _autoSize && _maxSize > 0 ? _maxSize : _size; }
    Typesetting Setting() const { return {_align, _wrap, _ellipsis, _lineHeight}; }

    std::string _text;
    Shared<FontAsset> _font;
    Shared<FontMaterial> _style;
    float _size = 44;
    float _minSize = 0; ///< 0 for half of the largest size.
    float _maxSize = 0; ///< 0 for `_size`.
    bool _autoSize = true;
    Alignment _align = Alignment::Center;
    bool _wrap = true;
    bool _ellipsis = false;
    bool _literal = false;
    bool _upperCase = false;
    float _lineHeight = 1.2f;
    float _letterSpacing = 0;

    StyledText _styled;
    TextLayout _layout;
    Shared<Texture> _glyphPage;
    bool _shaped = false;
    uint32_t _fontVersion = 0;
    std::optional<Rect> _arrangedIn;
    float _arrangedSize = 0;
};

} // namespace VORN
