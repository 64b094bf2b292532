/*
 * Carries meshes from local space to the canvas and settles the texture and material they are
 * drawn with. `Placement` supplies the mapping and a visibility test; `PlacedMesh::Build` uses the
 * same mapping, fades, clips and then picks the page. The built-in materials are shared through
 * one map until shutdown.
 */
#include "engine/ui/draw/Placement.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/draw/SpriteAtlas.h"

namespace VORN {
namespace {

std::map<std::pair<Appearance::Shading, bool>, Shared<Material>> builtInMaterials;
const FrameHook forgetMaterials(FramePhase::Shutdown, [] { builtInMaterials.clear(); });

const Shared<Material>& BuiltInMaterial(Appearance::Shading shading, bool depthTest) {
    // The order must match `Appearance::Shading`, whose value is the index.
    static constexpr std::string_view Shaders[] = {"ui", "ui_premultiplied", "ui_text"};
    Shared<Material>& material = builtInMaterials[{shading, depthTest}];
    if (!material) {
        material = New<Material>(Shader::Find(Shaders[static_cast<int>(shading)]));
        material->SetInt("_ZTest", depthTest);
    }
    return material;
}

} // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer maximum makes the result empty, not inside out: spans 0 to 2 and 5 to 6 give 5 to
    // 5.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect Inset(const Rect& rect, Vec4 padding) {
    return Rect::FromMinMax(rect.Min() + Vec2(padding.x, padding.y), rect.Max() - Vec2(padding.z, padding.w));
}

Rect Placement::ToCanvas(const Rect& local) const {
    const Vec2 center = ToCanvas(local.Center());
    // Absolute values add up the reach of both sides: a 4 by 2 rectangle turned by 90 degrees gets
    // extents of 1 and 2.
    const Vec2 extents = (glm::abs(Axes[0] * local.width) + glm::abs(Axes[1] * local.height)) * 0.5f;
    return Rect::FromMinMax(center - extents, center + extents);
}

std::optional<Vec2> Placement::ToLocal(Vec2 canvasPoint) const {
    if (std::abs(glm::determinant(Axes)) < 1e-12f)
        return std::nullopt;
    return glm::inverse(Axes) * (canvasPoint - Origin);
}

bool Placement::Shows(const UIMesh& mesh) const {
    if (mesh.Indices.empty())
        return false;
    Vec2 min(INFINITY), max(-INFINITY);
    for (const BatchVertex& vertex : mesh.Vertices) {
        const Vec2 position = ToCanvas(Vec2(vertex.Position));
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return Rect::FromMinMax(min, max).Overlaps(Clip);
}

namespace {

/// How large the whole picture shows, in pixels, where `mesh` shows the part of it that its UVs cover over `drawn`.
void NoteShownSize(const Texture& picture, const UIMesh& mesh, const Rect& drawn, float pixelsPerUnit) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const BatchVertex& vertex : mesh.Vertices) {
        min = glm::min(min, vertex.Uv);
        max = glm::max(max, vertex.Uv);
    }
    // A mesh without vertices leaves minus infinity here and fails the test below, as does a zero
    // span, which would divide by zero. UVs spanning 0.25 over 100 pixels mean a picture 400
    // pixels wide.
    const Vec2 covered = max - min;
    if (covered.x > 0 && covered.y > 0) {
        const Vec2 shown = drawn.Size() * pixelsPerUnit / covered;
        picture.NoteShownAt(shown.x, shown.y);
    }
}

} // namespace

void PlacedMesh::Build(const UIMesh& local, const Placement& placement, const Appearance& appearance,
                       const Shared<Material>& material) {
    Place = placement;
    Mesh = local;
    // The root of the area's growth is a mean scale: axes stretched by 2 and 8 give 4.
    const float pixelsPerLocalUnit = placement.PixelsPerUnit * std::sqrt(std::abs(glm::determinant(placement.Axes)));
    Vec2 min(INFINITY), max(-INFINITY);
    for (BatchVertex& vertex : Mesh.Vertices) {
        const Vec2 position = placement.ToCanvas(Vec2(vertex.Position));
        min = glm::min(min, position);
        max = glm::max(max, position);
        vertex.Position = Vec3(position, 0);
        vertex.Color.a = static_cast<uint8_t>(vertex.Color.a * placement.Alpha + 0.5f);
        vertex.Params.y *= pixelsPerLocalUnit;
    }

    const Rect whole = Rect::FromMinMax(min, max);
    // `Bounds`, `Paint` and `Page` keep their earlier contents on this path, so check for an empty
    // `Mesh` before using them.
    if (Mesh.Indices.empty() || !whole.Overlaps(placement.Clip))
        return Mesh.Clear();
    Bounds = Intersection(whole, placement.Clip);
    if (glm::any(glm::lessThan(min, placement.Clip.Min())) || glm::any(glm::greaterThan(max, placement.Clip.Max())))
        ClipMesh(Mesh, placement.Clip);

    Paint = material ? material : BuiltInMaterial(appearance.Shade, placement.DepthTest);
    if (!material && !appearance.Picture) {
        // Plain colour is the white picture tinted, so that the canvas keeps one program in the driver.
        Page = Texture::White();
        return;
    }
    if (material || appearance.TexelsPerUnit <= 0) {
        Page = appearance.Picture;
        if (Page && !material) {
            // The unclipped mesh and bounds belong together; the clipped `Mesh` could cover fewer
            // UVs than `whole` shows.
            NoteShownSize(*Page, local, whole, placement.PixelsPerUnit);
        }
        return;
    }
    // The object's own scale is left out: it is mostly a passing animation, which should not fill the atlas.
    const AtlasSlot slot = SpriteAtlas::Place(appearance.Picture, appearance.TexelsPerUnit / placement.PixelsPerUnit);
    Page = slot.Page;
    // From shares of the picture to shares of the page: in a slot from 0.5 to 0.75, 0.4 becomes
    // 0.6.
    for (BatchVertex& vertex : Mesh.Vertices)
        vertex.Uv = slot.Uv.Min() + vertex.Uv * slot.Uv.Size();
}

} // namespace VORN
