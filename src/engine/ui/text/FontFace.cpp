/*
 * Finds installed fonts with fontconfig, shapes text with HarfBuzz and draws glyphs with FreeType.
 * Find maps a family and a weight to a file and keeps one FontFace per file and index. Shape turns
 * characters into glyph ids, which Rasterize takes; the latter opens the FreeType library and face
 * when first needed. Faces share one HarfBuzz buffer and one result vector, so a call of Shape
 * overwrites the previous result.
 */
#include "engine/ui/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <map>

namespace VORN {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// What all faces share. The faces come last so that they close before the library that opened them.
struct FontSystem {
    Owned<FT_LibraryRec_, FT_Done_FreeType> Rasterizer;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    std::vector<ShapedGlyph> Shaped;
    // Map nodes do not move, so the pointers that Find hands out stay good while faces are added.
    std::map<std::pair<std::string, int>, FontFace> FacesByFile;
};

FontSystem& Fonts() {
    static FontSystem fonts;
    return fonts;
}

} // namespace

struct FontFace::Handles {
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines; // Opened by the first glyph that is drawn.
    float EmPerUnit = 0;
};

FontFace* FontFace::Find(const std::string& family, int weight) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;

    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The file name belongs to the match, so it is copied before the match is released.
    const std::string path = reinterpret_cast<const char*>(file);
    return &Fonts().FacesByFile.try_emplace({path, index}, path, index).first->second;
}

FontFace::FontFace(std::string path, int index)
    : _handles(std::make_unique<Handles>()), _path(std::move(path)), _index(index) {
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(_path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(index)));
    // The font holds a reference to its face and the face one to its blob, so the local handles
    // can go. No scale is set, so HarfBuzz measures in font units: at 1000 units per em an advance
    // of 500 becomes 0.5.
    _handles->Shaper.reset(hb_font_create(face.get()));
    _handles->EmPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

// Defined here because deleting Handles needs its complete type.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Shaper.get(), character, &glyph);
}

std::span<const ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, size_t first, size_t count) const {
    // Ligatures would hide caret positions and defeat letter spacing.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};

    hb_buffer_t* buffer = Fonts().Buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in so that HarfBuzz sees the characters around the range; clusters
    // therefore count from the start of the text, not from `first`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face decides regional glyph forms, not the locale of the process.
    static const hb_language_t undetermined = hb_language_from_string("und", -1);
    hb_buffer_set_language(buffer, undetermined);
    // Fills in only what is still unset, here the script; direction and language have to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->Shaper.get(), buffer, &NoLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = _handles->EmPerUnit;
    std::vector<ShapedGlyph>& shaped = Fonts().Shaped;
    shaped.clear();
    for (unsigned i = 0; i < length; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * scale});
    }
    return shaped;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelsPerEm) {
    auto& rasterizer = Fonts().Rasterizer;
    if (FT_Library library = nullptr; !rasterizer && FT_Init_FreeType(&library) == 0)
        rasterizer.reset(library);
    if (FT_Face opened = nullptr;
        !_handles->Outlines && FT_New_Face(rasterizer.get(), _path.c_str(), _index, &opened) == 0)
        _handles->Outlines.reset(opened);

    FT_Face face = _handles->Outlines.get();
    // When the library or the file could not be opened the face is null and the result empty; the
    // next call tries again.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top, std::vector<uint8_t>(size_t{source.width} * source.rows)};
    // The source rows lie pitch bytes apart, which can differ from the width, so they are copied
    // one by one. The copy is needed because the face reuses its bitmap for the next glyph.
    for (int y = 0; y < bitmap.Height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.Width, bitmap.Pixels.begin() + y * bitmap.Width);
    return bitmap;
}

} // namespace VORN
