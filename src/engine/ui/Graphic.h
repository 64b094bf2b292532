#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/draw/Placement.h"

namespace VORN {

class Canvas;

/// Something that a canvas draws and that touches can hit. Its object needs a rectangle, and has one graphic at
/// most. The mesh is built when it is first drawn and again only after a change, so never with drawing off.
/// This base draws its rectangle in plain colour; override `PopulateMesh` for another shape, or for none.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Null for the built-in one. A graphic with a material of its own takes a draw of its own.
    const Shared<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Shared<Material> material);

    /// Has the mesh built again before it is next drawn.
    void SetVerticesDirty() { _meshDirty = true; }
    /// The mesh with all effects applied, brought up to date.
    const UIMesh& GetMesh();
    /// The outermost canvas above it, or null.
    Ref<Canvas> GetCanvas() const;

    void OnFieldsChanged() override { SetVerticesDirty(); }

    bool RaycastTarget = true; ///< Whether touches hit its rectangle, whatever it draws there.
    Vec4 RaycastMargin{0};     ///< Widens that rectangle: left, bottom, right, top.

protected:
    /// Fills an empty mesh.
    virtual void PopulateMesh(UIMesh& mesh);
    /// What the mesh is painted with; asked after `PopulateMesh`.
    virtual Appearance GetAppearance() const { return {}; }
    /// For a change that no setter announces; asked in every frame that is drawn.
    virtual bool IsMeshStale() const { return false; }

    /// Has a picture from a file that is not drawn yet decoded on a worker, for its first draw to take.
    void DecodePictureAhead() const;

    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetVerticesDirty(); }

    /// Stores a value that the mesh depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        SetVerticesDirty();
    }

private:
    VORN_REFLECTED;
    friend class Canvas;

    /// Brings `_placed` up to date, and says whether that changed it.
    bool Place(const Placement& placement);
    /// Where the next Place will put the picture into the sprite atlas, has it made ready on a worker.
    void PlaceAhead(const Placement& placement);

    Color _color;
    Shared<Material> _material;
    UIMesh _mesh;
    PlacedMesh _placed;
    bool _meshDirty = true;
    bool _placedDirty = true;
};

/// A rectangle that catches touches and draws nothing.
class HitArea : public Graphic {
protected:
    void PopulateMesh(UIMesh&) override {}
};

/// Rewrites the mesh of the graphic on its object each time that is built, while it is enabled. Several effects act
/// in the order of the components.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    void OnFieldsChanged() override { SetVerticesDirty(); }

protected:
    /// Of the graphic, if there is one.
    void SetVerticesDirty() const;
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

} // namespace VORN
