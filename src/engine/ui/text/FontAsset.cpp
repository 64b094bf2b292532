/*
 * Decides which font shows a character and keeps the fallback fonts that all assets share. FontFor
 * usually asks this font, then the global fallbacks, then the last resorts; HasCharacter answers
 * from the face, looked up on demand, or from the blank glyphs. Changes to the fallbacks or blanks
 * raise one version counter, which tells that shaped text may be out of date.
 */
#include "engine/ui/text/FontAsset.h"

#include "core/Reflect.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/LineBreaking.h"

namespace VORN {
namespace {

constexpr float BlankGlyphFontSize = 60;

std::vector<Shared<FontAsset>> globalFallbacks;
uint32_t version = 1;

const FrameHook forgetFallbacks(FramePhase::Shutdown, [] { globalFallbacks.clear(); });

Shared<FontAsset> MakeLastResort(std::string family, float embolden) {
    auto font = New<FontAsset>();
    font->Family = std::move(family);
    font->Weight = 700;
    font->Embolden = embolden;
    return font;
}

std::span<const Shared<FontAsset>> LastResorts() {
    static const std::array fonts{MakeLastResort("Noto Sans CJK JP", 0.012f), MakeLastResort("DejaVu Sans", 0)};
    return fonts;
}

} // namespace

FontAsset& FontAsset::Default() {
    static const Shared<FontAsset> font = New<FontAsset>();
    return *font;
}

std::span<const Shared<FontAsset>> FontAsset::GlobalFallbacks() {
    return globalFallbacks;
}

void FontAsset::AddGlobalFallback(Shared<FontAsset> font) {
    // Null is kept out because FontFor dereferences the entries unchecked. A font added twice has
    // to be removed twice.
    if (!font)
        return;
    globalFallbacks.push_back(std::move(font));
    ++version;
}

void FontAsset::RemoveGlobalFallback(const Shared<FontAsset>& font) {
    if (const auto found = std::ranges::find(globalFallbacks, font); found != globalFallbacks.end()) {
        globalFallbacks.erase(found);
        ++version;
    }
}

uint32_t FontAsset::Version() {
    return version;
}

FontFace* FontAsset::Face() const {
    // The optional tells a face not yet looked up from a search that found none, so a failed
    // search is not repeated. Family and Weight have no effect here after the first call.
    if (!_face)
        _face = FontFace::Find(Family, Weight);
    return *_face;
}

bool FontAsset::HasCharacter(char32_t character) const {
    return (Face() && Face()->Has(character)) || BlankAdvance(character);
}

void FontAsset::AddBlankGlyph(char32_t character, float advance) {
    if (HasCharacter(character))
        return;
    // Kept in em: an advance of 15 becomes 0.25.
    _blanks.emplace_back(character, advance / BlankGlyphFontSize);
    ++version;
}

std::optional<float> FontAsset::BlankAdvance(char32_t character) const {
    const auto blank = std::ranges::find(_blanks, character, &std::pair<char32_t, float>::first);
    return blank == _blanks.end() ? std::nullopt : std::optional(blank->second);
}

const FontAsset& FontAsset::FontFor(char32_t character) const {
    // Fallbacks that own ideographs come even before this font's own glyphs.
    if (IsIdeographic(character)) {
        for (const auto& font : globalFallbacks) {
            if (font->OwnsIdeographs && font->HasCharacter(character))
                return *font;
        }
    }
    // A line break stays with this font, whether or not the face has a glyph for it.
    if (character == U'\n' || HasCharacter(character))
        return *this;
    for (const auto fonts : {GlobalFallbacks(), LastResorts()}) {
        for (const auto& font : fonts) {
            if (font->HasCharacter(character))
                return *font;
        }
    }
    return *this;
}

VORN_REFLECT(FontMaterial, DataAsset) {
    FIELDS(Outline, OutlineColor, Shadow, ShadowColor, ShadowBlur);
}

VORN_REFLECT(FontAsset, DataAsset) {
    FIELDS(Family, Weight, Embolden, OwnsIdeographs);
}

} // namespace VORN
