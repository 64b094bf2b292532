#include "engine/ui/text/TextMesh.h"

#include "engine/ui/UIMesh.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace VORN {
namespace {

// In em.
constexpr float EdgeRoom = 0.04f; // For the smoothed edge.
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.08f;
constexpr float UnderlineHeight = -0.17f;
constexpr float StrikethroughHeight = 0.3f;

/// One coat of paint over the whole text. Lengths are in em.
struct Layer {
    Color Paint;
    bool TakesTags = false;
    float Grow = 0;
    float Blur = 0;
    Vec2 Offset{0};
};

/// Sets what shader_ui_text reads: the field's value at the edge, the local units that the field's range spans, and
/// the blur as a share of that range.
void SetEdge(std::span<BatchVertex> quad, float grow, float blur, float size) {
    constexpr float Range = 2 * GlyphAtlas::Reach;
    for (BatchVertex& vertex : quad)
        vertex.Params = {0.5f - grow / Range, Range * size, blur / Range, 0};
}

void AddGlyph(UIMesh& mesh, const PlacedGlyph& glyph, const Layer& layer, Color32 paint, bool italic) {
    const GlyphAtlas::Glyph field = GlyphAtlas::Instance().Find(*glyph.Face, glyph.Id);
    if (field.Area.width == 0)
        return;

    // The part of the field's margin that this layer leaves clear is not drawn.
    const float grow = std::min(layer.Grow + glyph.Embolden, GlyphAtlas::Reach - EdgeRoom);
    const float blur = std::min(layer.Blur, 2 * (GlyphAtlas::Reach - EdgeRoom - grow));
    const Vec2 trim(GlyphAtlas::Reach - EdgeRoom - grow - blur / 2);
    const Vec2 uvTrim = trim / field.Area.Size() * field.Uv.Size();
    const Vec2 origin = glyph.Pen + layer.Offset * glyph.Size;
    mesh.AddQuad(Rect::FromMinMax(origin + (field.Area.Min() + trim) * glyph.Size,
                                  origin + (field.Area.Max() - trim) * glyph.Size),
                 paint, Rect::FromMinMax(field.Uv.Min() + uvTrim, field.Uv.Max() - uvTrim));

    const auto quad = std::span(mesh.Vertices).last(4);
    SetEdge(quad, grow, blur, glyph.Size);
    if (italic) {
        for (BatchVertex& vertex : quad)
            vertex.Position.x += (vertex.Position.y - origin.y) * ItalicSlant;
    }
}

void AddRule(UIMesh& mesh, const PlacedGlyph& glyph, const Layer& layer, Color32 paint, float height) {
    const Vec2 start = glyph.Pen + (layer.Offset + Vec2(-glyph.Embolden, height)) * glyph.Size;
    const Vec2 grow(0, layer.Grow * glyph.Size);
    const Vec2 solid = GlyphAtlas::Instance().SolidUv();
    mesh.AddQuad(Rect::FromMinMax(start - grow, start + Vec2(glyph.Advance, RuleThickness * glyph.Size) + grow), paint,
                 Rect::FromMinMax(solid, solid));
    SetEdge(std::span(mesh.Vertices).last(4), 0, 0, glyph.Size);
}

void AddLayer(UIMesh& mesh, const TextLayout& layout, const StyledText& text, const Layer& layer, float alpha) {
    if (layer.Paint.a <= 0)
        return;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const CharacterStyle& style = text.Styles[glyph.Character];
        Color paint = layer.TakesTags ? style.Tint.value_or(layer.Paint) : layer.Paint;
        paint.a *= alpha;
        if (glyph.Face)
            AddGlyph(mesh, glyph, layer, paint, style.Italic);
        if (style.Underline)
            AddRule(mesh, glyph, layer, paint, UnderlineHeight);
        if (style.Strikethrough)
            AddRule(mesh, glyph, layer, paint, StrikethroughHeight);
    }
}

} // namespace

Shared<Texture> BuildTextMesh(UIMesh& mesh, const TextLayout& layout, const StyledText& text, Color color,
                              const FontMaterial* material) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    Shared<Texture> page;
    // Quads from before a change of page point into the wrong one, and must be made again.
    for (int attempt = 0; attempt < 2 && page != atlas.Page(); ++attempt) {
        page = atlas.Page();
        mesh.Clear();
        if (material && material->Shadow != Vec2(0)) {
            AddLayer(mesh, layout, text,
                     {material->ShadowColor, false, material->Outline, material->ShadowBlur, material->Shadow},
                     color.a);
        }
        if (material && material->Outline > 0)
            AddLayer(mesh, layout, text, {material->OutlineColor, false, material->Outline}, color.a);
        AddLayer(mesh, layout, text, {color.WithAlpha(1), true}, color.a);
    }
    return atlas.Page();
}

} // namespace VORN
