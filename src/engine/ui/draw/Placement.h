#pragma once

#include "core/Ref.h"
#include "engine/ui/draw/CanvasBatcher.h"

namespace VORN {

/// Where and how something appears on its canvas, as its ancestors decide. A canvas is flat: depth plays no part.
struct Placement {
    glm::mat2 Axes{1}; ///< With `Origin`, from local units to the canvas's.
    Vec2 Origin{0};
    Rect Clip; ///< In the canvas's units.
    float Alpha = 1;
    float PixelsPerUnit = 1; ///< Of the canvas.
    bool DepthTest = false;

    Vec2 ToCanvas(Vec2 local) const { return Axes * local + Origin; }
    /// The upright rectangle around a local one.
    Rect ToCanvas(const Rect& local) const;
    /// Nothing when it is scaled flat.
    std::optional<Vec2> ToLocal(Vec2 canvasPoint) const;
    /// Whether any of the mesh shows within the clip, as a PlacedMesh built from it would.
    bool Shows(const UIMesh& mesh) const;
    bool operator==(const Placement&) const = default;
};

/// What a graphic's mesh is painted with.
struct Appearance {
    enum class Shading { Picture, Premultiplied, Text };

    Shared<Texture> Picture; ///< Null for plain colour.
    Shading Shade = Shading::Picture;
    /// Above 0 the picture may go into the sprite atlas, at about this density.
    float TexelsPerUnit = 0;
};

/// A graphic's mesh made ready for batching: moved onto the canvas, faded, clipped and pointed into the atlas.
struct PlacedMesh {
    /// `material` is null for the built-in one.
    void Build(const UIMesh& local, const Placement& placement, const Appearance& appearance,
               const Shared<Material>& material);
    BatchKey Key() const { return {Paint.get(), Page.get()}; }

    Placement Place;
    UIMesh Mesh;
    Rect Bounds;
    Shared<Material> Paint;
    Shared<Texture> Page;
};

/// Empty when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
/// Shrunk by left, bottom, right and top.
Rect Inset(const Rect& rect, Vec4 padding);

} // namespace VORN
