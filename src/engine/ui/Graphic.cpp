#include "engine/ui/Graphic.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/SpriteAtlas.h"

namespace VORN {

void Graphic::SetColor(Color color) {
    Change(_color, color);
}

void Graphic::SetMaterial(Shared<Material> material) {
    Change(_material, std::move(material));
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Of(GetTransform());
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), _color, {0, 0, 1, 1});
}

const UIMesh& Graphic::GetMesh() {
    // A disabled graphic hears of no change to its rectangle.
    if (!_meshDirty && !IsMeshStale() && IsActiveAndEnabled())
        return _mesh;

    _meshDirty = false;
    _placedDirty = true;
    _mesh.Clear();
    PopulateMesh(_mesh);
    for (const auto& component : Owner().Components()) {
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(_mesh);
    }
    return _mesh;
}

bool Graphic::Place(const Placement& placement) {
    const UIMesh& mesh = GetMesh();
    if (!std::exchange(_placedDirty, false) && placement == _placed.Place && !SpriteAtlas::IsRetired(_placed.Page))
        return false;
    _placed.Build(mesh, placement, GetAppearance(), _material);
    return true;
}

void Graphic::PlaceAhead(const Placement& placement) {
    const UIMesh& mesh = GetMesh();
    if (_material || (!_placedDirty && placement == _placed.Place && !SpriteAtlas::IsRetired(_placed.Page)) ||
        !placement.Shows(mesh))
        return;
    const Appearance appearance = GetAppearance();
    if (appearance.Picture && appearance.TexelsPerUnit > 0)
        SpriteAtlas::PlaceAhead(appearance.Picture, appearance.TexelsPerUnit / placement.PixelsPerUnit);
}

void Graphic::DecodePictureAhead() const {
    // The pictures of a screen that opens are decoded side by side while it is built, rather than one after another
    // by the frame that first draws them. One that is hidden for now is left to the frame that first shows it, as the
    // pieces of a screen kept for later, which would otherwise hold their pixels for nothing.
    const Shared<Texture> picture = GetAppearance().Picture;
    if (picture && picture->IsFromFile() && !picture->IsOnDevice() && !SpriteAtlas::Holds(*picture) &&
        !Canvas::IsTooFaintToDraw(*this))
        picture->DecodeAhead();
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    Canvas::NoteStructureChange();
    DecodePictureAhead();
}

void Graphic::OnDisable() {
    _placed.Page = nullptr; // A hidden graphic must not keep a retired atlas page alive.
    Canvas::NoteStructureChange();
}

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

VORN_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

VORN_REFLECT(Graphic, Component) {
    type.Abstract();
    FIELDS(_color, _material, RaycastTarget, RaycastMargin);
    METHODS(SetColor, SetAlpha);
}

VORN_REFLECT(HitArea, Graphic) {}

VORN_REFLECT(MeshEffect, Component) {}

} // namespace VORN
