/*
 * Changes the vertices of UI graphics: gradients recolour them, the repeat effects rebuild the
 * mesh from copies of its quads, and the flip mirrors positions. Each effect works in `ModifyMesh`
 * on the mesh it is handed, and the setters mark the vertices dirty so that it is built again. The
 * shine modifier stands apart, as it touches no mesh but passes an animated number to a material.
 */
#include "ui/images/MeshEffects.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

namespace {

/// Calls `recolor` with each vertex's colour and its share of the mesh's extent, which is 0 where there is none.
template <class Recolor>
void RecolorByPosition(UIMesh& mesh, Recolor recolor) {
    // Starting from infinities lets the first vertex set both bounds. The bounds must be complete
    // before the second loop, as each share depends on all vertices: with x from -50 to 50, a
    // vertex at 0 has the share 0.5.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const BatchVertex& vertex : mesh.Vertices) {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
    }
    for (BatchVertex& vertex : mesh.Vertices) {
        const Vec2 share(InverseLerp(min.x, max.x, vertex.Position.x), InverseLerp(min.y, max.y, vertex.Position.y));
        vertex.Color = recolor(vertex.Color.ToColor(), share);
    }
}

} // namespace

// Along one axis the factor runs from 0.5 to 1: the bottom edge of a vertical gradient gets (0 +
// 1) / 2 = 0.5, the top edge 1. `DiagonalTopBottom` goes from 0 at the top left to 1 at the bottom
// right, and the default from the bottom left to the top right.
float GradientEffect::FactorAt(Vec2 share) const {
    switch (_direction) {
    case GradientDirection::Vertical: return (share.y + 1) / 2;
    case GradientDirection::Horizontal: return (share.x + 1) / 2;
    case GradientDirection::DiagonalTopBottom: return (1 - share.y + share.x) / 2;
    default: return (share.x + share.y) / 2;
    }
}

void GradientEffect::ModifyMesh(UIMesh& mesh) {
    if (_direction == GradientDirection::None)
        return;
    RecolorByPosition(mesh, [this](Color own, Vec2 share) {
        // From white to black, a factor of 0.5 gives mid grey, and half the way there from white
        // leaves 0.75. Without `_blendColors` the graphic's own colour is lost, alpha included.
        return Lerp(_blendColors ? own : Colors::White, Lerp(_startColor, _endColor, FactorAt(share)), 0.5f);
    });
}

void GradientImageEffect::ModifyMesh(UIMesh& mesh) {
    RecolorByPosition(mesh, [this](Color own, Vec2 share) {
        // A positive offset moves the gradient to the right or upwards: at a share of 0.5 and an
        // offset of 0.25, the colour at 0.25 is taken.
        const Color color = EffectGradient.Evaluate((GradientType == Type::Horizontal ? share.x : share.y) - Offset);
        return BlendMode == Blend::Override ? color : BlendMode == Blend::Add ? own + color : own * color;
    });
}

void GradientImageEffect::ApplyColors(Color colorBegin, Color colorEnd) {
    // Replaces the whole list, so keys between the ends are gone as well.
    EffectGradient.Keys = {{0, colorBegin}, {1, colorEnd}};
    SetVerticesDirty();
}

std::pair<Color, Color> GradientImageEffect::GetColors() const {
    if (EffectGradient.IsEmpty())
        return {Colors::Clear, Colors::Clear};
    return {EffectGradient.Keys.front().Value, EffectGradient.Keys.back().Value};
}

void SquareRepeatImageEffect::SetColor(Color color) {
    _color = color;
    SetVerticesDirty();
}

void SquareRepeatImageEffect::ModifyMesh(UIMesh& mesh) {
    if (mesh.Vertices.size() < 3)
        return;
    // Taken as opposite corners of a single quad, and copied before `Clear` removes the vertices.
    const Vec2 from = mesh.Vertices[0].Uv, to = mesh.Vertices[2].Uv;
    const Rect& rect = GetRectTransform().GetRect();
    mesh.Clear();
    for (const bool below : {false, true}) {
        for (const bool right : {false, true}) {
            // A rectangle of 100 by 50 at the origin gives tiles at x 0 and 100 and at y 0 and
            // -50, so the pattern extends beyond the graphic's own rectangle.
            const Rect area{rect.x + (right ? rect.width : 0), rect.y - (below ? rect.height : 0), rect.width,
                            rect.height};
            // The right tiles swap the horizontal ends and the lower ones the vertical ends. Tiles
            // that touch thus sample the same texture edge along their seam.
            mesh.AddQuad(area, _color,
                         Rect::FromMinMax({right ? to.x : from.x, below ? to.y : from.y},
                                          {right ? from.x : to.x, below ? from.y : to.y}));
        }
    }
}

void RepeatQuadImageEffect::ModifyMesh(UIMesh& mesh) {
    const Vec2 size = GetRectTransform().Size();
    // With a width of 100 and an offset of 10, horizontal copies start at 0, 110 and 220. `Both`
    // moves along both axes at once, which gives a diagonal and not a grid.
    const Vec3 step(_repeatType == RepeatQuadType::Vertical ? 0 : size.x + _offsetX,
                    _repeatType == RepeatQuadType::Horizontal ? 0 : size.y + _offsetY, 0);
    std::vector<BatchVertex> original = mesh.Vertices;
    // Leaves out vertices at the end that make no full quad, so 10 become 8.
    original.resize(original.size() / 4 * 4);
    mesh.Clear();
    for (int copy = 0; copy < _amount; ++copy) {
        for (BatchVertex vertex : original) {
            vertex.Position += step * static_cast<float>(copy);
            mesh.Vertices.push_back(vertex);
            if (mesh.Vertices.size() % 4 == 0)
                mesh.CloseQuad();
        }
    }
}

void FlipEffect::SetFlip(FlipType flip) {
    // `std::exchange` returns the former value, so setting the same flip again causes no rebuild.
    if (std::exchange(_flip, flip) != flip)
        SetVerticesDirty();
}

void FlipEffect::ModifyMesh(UIMesh& mesh) {
    // Mirroring about the rectangle's centre keeps the graphic in place: with the centre at 50, an
    // x of 10 becomes 90.
    const Vec2 center = GetRectTransform().GetRect().Center();
    for (BatchVertex& vertex : mesh.Vertices) {
        if (_flip == FlipType::Horizontal || _flip == FlipType::Both)
            vertex.Position.x = 2 * center.x - vertex.Position.x;
        if (_flip == FlipType::Vertical || _flip == FlipType::Both)
            vertex.Position.y = 2 * center.y - vertex.Position.y;
    }
}

void UIShineMaterialModifier::OnCreate() {
    // Starting out equal means that `Update` writes nothing until the progress changes; until then
    // the material keeps its own value.
    _prevProgress = _progress;
    // With an image assigned, `Material` also stays as assigned and isn't taken from that image.
    if (Image)
        return;
    Image = GetComponent<VORN::Image>();
    Material = Image->GetMaterial();
}

void UIShineMaterialModifier::Update() {
    // The exchange comes first, so the change is noted even while there is no material.
    if (std::exchange(_prevProgress, _progress) != _progress && Material)
        Material->SetFloat("_MaskProgress", _progress);
}

VORN_ENUM(GradientDirection, None, Vertical, Horizontal, DiagonalTopBottom, DiagonalBottomTop);
VORN_ENUM(GradientImageEffect::Type, Horizontal, Vertical);
VORN_ENUM(GradientImageEffect::Blend, Override, Add, Multiply);
VORN_ENUM(RepeatQuadType, Horizontal, Vertical, Both);
VORN_ENUM(FlipType, None, Horizontal, Vertical, Both);
VORN_REFLECT(GradientEffect, MeshEffect) {
    FIELDS(_startColor, _endColor, _direction, _blendColors);
}
VORN_REFLECT(GradientImageEffect, MeshEffect) {
    FIELDS(GradientType, BlendMode, Offset, EffectGradient);
}
VORN_REFLECT(SquareRepeatImageEffect, MeshEffect) {
    FIELD(_color);
}
VORN_REFLECT(RepeatQuadImageEffect, MeshEffect) {
    FIELDS(_offsetX, _offsetY, _amount, _repeatType);
}
VORN_REFLECT(FlipEffect, MeshEffect) {
    FIELD(_flip);
}
// `_progress` is reflected although private, whereas `_prevProgress` is mere bookkeeping.
VORN_REFLECT(UIShineMaterialModifier, Component) {
    FIELDS(Material, Image, _progress);
}

} // namespace VORN::Tarnox
