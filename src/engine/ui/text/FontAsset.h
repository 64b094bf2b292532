#pragma once

#include "core/Math.h"
#include "engine/scene/Object.h"

#include <optional>
#include <span>
#include <vector>

namespace VORN {

class FontFace;

/// The outline and shadow of a label. Lengths are in em, so one material suits every size; outline and half the
/// blur together reach at most 0.125.
class FontMaterial : public DataAsset {
public:
    float Outline = 0;
    Color OutlineColor = Colors::Black;
    Vec2 Shadow{0}; ///< The shadow's offset; zero for none.
    Color ShadowColor{0, 0, 0, 0.5f};
    float ShadowBlur = 0;
};

/// An installed typeface, opened at its first use. A character that it lacks is looked for in the global fallbacks
/// and then in the faces that cover all of the game's languages, so any text can be shown in any language.
class FontAsset : public DataAsset {
public:
    /// The display face, which labels use unless they name another.
    static FontAsset& Default();

    static std::span<const Shared<FontAsset>> GlobalFallbacks();
    /// Both set every label anew.
    static void AddGlobalFallback(Shared<FontAsset> font);
    static void RemoveGlobalFallback(const Shared<FontAsset>& font);
    /// Changes whenever a text might now be shaped differently.
    static uint32_t Version();

    /// Whether this font itself has the character, if only as a blank glyph.
    bool HasCharacter(char32_t character) const;
    /// Gives a character that the face lacks a glyph without ink. `advance` is in units at a font size of 60.
    void AddBlankGlyph(char32_t character, float advance);
    /// In em.
    std::optional<float> BlankAdvance(char32_t character) const;

    /// The font that shows a character in a label set in this one.
    const FontAsset& FontFor(char32_t character) const;
    /// Null when no font at all is installed.
    FontFace* Face() const;

    std::string Family = "M PLUS 1";
    int Weight = 900;
    float Embolden = 0; ///< Thickens the strokes by so many em, to match a heavier face.
    /// As a global fallback, sets all ideographs, also those that the label's font has in their Japanese form.
    bool OwnsIdeographs = false;

private:
    mutable std::optional<FontFace*> _face;
    std::vector<std::pair<char32_t, float>> _blanks;
};

} // namespace VORN
