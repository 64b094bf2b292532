/*
 * Turns a sprite or a bare texture into triangles and an appearance to draw them with. Image takes
 * one of three routes when its mesh is filled: nine slices, a partial fill or one plain quad. The
 * same sprite and rectangle also give the texel density that is reported with the picture.
 * RawImage lays a part of its texture over one quad.
 */
#include "engine/ui/Image.h"

#include "core/Reflect.h"

namespace VORN {
namespace {

/// Part of a rectangle, given in shares of it.
Rect Part(const Rect& whole, Vec2 from, Vec2 to) {
    return Rect::FromMinMax(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

/// A fan from the centre, in eighths so that every corner of the rectangle is one of its points.
void AddRadialFill(UIMesh& mesh, const Rect& area, const Rect& uv, Color32 color, float amount, bool clockwise) {
    // Directions run from -1 to 1, so (0, 1) is the middle of the top edge. Triangles count
    // vertices from 0, so the mesh must be empty on entry.
    const auto add = [&](Vec2 direction) {
        const Vec2 share = direction * 0.5f + 0.5f;
        mesh.AddVertex(area.Min() + area.Size() * share, color, uv.Min() + uv.Size() * share);
    };
    add({0, 0});
    add({0, 1});
    // An amount of 0.3 gives three triangles: two whole eighths, then one whose angle stops at 0.3
    // of a turn.
    for (uint32_t eighth = 1; static_cast<float>(eighth - 1) < amount * 8; ++eighth) {
        const float angle = std::min(static_cast<float>(eighth) / 8, amount) * (clockwise ? 2 : -2) * Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point out to the edge: at 45 degrees (0.71,
        // 0.71) becomes (1, 1), a corner.
        add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        mesh.AddTriangle(0, eighth, eighth + 1);
    }
}

} // namespace

void Image::SetSprite(Shared<Sprite> sprite) {
    if (sprite == _sprite)
        return;
    Change(_sprite, std::move(sprite));
    if (IsActiveAndEnabled())
        DecodePictureAhead();
    if (GetComponent<ContentSizeFitter>())
        Layout::MarkDirty(GetTransform());
}

float Image::PixelsPerUnit() const {
    // A border scale of 2 halves the result, which doubles the border; the floor of 0.01 keeps
    // zero out of the division.
    return (_sprite ? _sprite->PixelsPerUnit : 1) / std::max(_borderScale, 0.01f);
}

void Image::SetNativeSize() {
    if (_sprite)
        GetRectTransform().SetSize(_sprite->Size());
}

LayoutSizes Image::ContentSizes(int axis) {
    const float size = _sprite ? _sprite->Size()[axis] : 0;
    return {size, size};
}

// Sliced without a border falls back to a plain quad. AddSlices reads _sprite unchecked and relies
// on this test.
bool Image::IsSliced() const {
    return (_type == ImageType::Auto || _type == ImageType::Sliced) && _sprite && _sprite->HasBorder();
}

Rect Image::DrawingRect() const {
    const RectTransform& rect = GetRectTransform();
    if (!_preserveAspect || !_sprite)
        return rect.GetRect();
    // A 50 by 50 sprite in a 200 by 100 rectangle scales by min(4, 2) and covers 100 by 100, laid
    // around the pivot.
    const Vec2 scale = rect.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(scale.x, scale.y);
    return Rect::FromMinMax(-size * rect.Pivot(), size * (1.0f - rect.Pivot()));
}

void Image::PopulateMesh(UIMesh& mesh) {
    const Rect area = DrawingRect();
    if (area.width <= 0 || area.height <= 0)
        return;

    const Rect uv = _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1};
    if (IsSliced())
        AddSlices(mesh);
    else if (_type == ImageType::Filled)
        AddFill(mesh, area, uv);
    else
        mesh.AddQuad(area, GetColor(), uv);
}

void Image::AddSlices(UIMesh& mesh) const {
    const Rect area = GetRectTransform().GetRect();
    const Vec2 low(_sprite->Border.x, _sprite->Border.y), high(_sprite->Border.z, _sprite->Border.w);
    // Borders that do not fit shrink together.
    const Vec2 unitsPerPixel = glm::min(Vec2(1 / PixelsPerUnit()), area.Size() / glm::max(low + high, 1.0f));
    // Borders of 20 and 20 pixels at one pixel per unit shrink to 15 each in a width of 30; the
    // middle column is then empty and skipped below.
    const Vec2 points[] = {area.Min(), area.Min() + low * unitsPerPixel, area.Max() - high * unitsPerPixel, area.Max()};

    const Rect outer = _sprite->Uv();
    const Rect inner = Part(outer, low / _sprite->Region.Size(), 1.0f - high / _sprite->Region.Size());
    const Vec2 uvs[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};

    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Rect cell = Rect::FromMinMax({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y});
            if (cell.width > 0 && cell.height > 0)
                mesh.AddQuad(cell, GetColor(), Rect::FromMinMax({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
    }
}

void Image::AddFill(UIMesh& mesh, const Rect& area, const Rect& uv) const {
    const float amount = Clamp01(_fillAmount);
    if (!(amount > 0))
        return;
    if (_fillMethod == FillMethod::Radial)
        return AddRadialFill(mesh, area, uv, GetColor(), amount, _fillOrigin == 0);

    // Rectangle and texture are cut by the same shares, so the fill uncovers the picture instead
    // of squeezing it: 0.25 from the right keeps 0.75 to 1 of both.
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 from(0), to(1);
    if (_fillOrigin == 0)
        to[axis] = amount;
    else
        from[axis] = 1 - amount;
    mesh.AddQuad(Part(area, from, to), GetColor(), Part(uv, from, to));
}

Appearance Image::GetAppearance() const {
    if (!_sprite)
        return {};
    // A 200 by 100 region over 100 by 100 units has densities 2 and 1, of which the lower is
    // reported.
    const Vec2 density = _sprite->Region.Size() / glm::max(DrawingRect().Size(), 1.0f);
    return {.Picture = _sprite->GetTexture(),
            .TexelsPerUnit = _sprite->HasBorder() ? PixelsPerUnit() : std::min(density.x, density.y)};
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), GetColor(), _uvRect);
}

Appearance RawImage::GetAppearance() const {
    using enum Appearance::Shading;
    return {_texture, dynamic_cast<const RenderTexture*>(_texture.get()) ? Premultiplied : Picture};
}

VORN_ENUM(ImageType, Auto, Simple, Sliced, Filled);
VORN_ENUM(FillMethod, Horizontal, Vertical, Radial);

VORN_REFLECT(Image, Graphic) {
    FIELDS(_sprite, _type, _preserveAspect, _borderScale, _fillAmount, _fillMethod, _fillOrigin);
    METHODS(SetSprite, SetFillAmount);
}

VORN_REFLECT(RawImage, Graphic) {
    FIELDS(_texture, _uvRect);
}

} // namespace VORN
