#pragma once

#include "engine/ui/UIMesh.h"

#include <span>

namespace VORN {

/// What must be the same for two graphics to share a draw.
struct BatchKey {
    const Material* Paint = nullptr;
    const Texture* Page = nullptr;

    bool operator==(const BatchKey&) const = default;
};

/// Gathers meshes, given back to front, into few draws: a mesh joins an earlier draw of its kind whenever it
/// overlaps nothing that is drawn in between. Keeps its memory from one use to the next.
class CanvasBatcher {
public:
    struct Draw {
        BatchKey Key;
        UIMesh Mesh;
        std::vector<Rect> Covered;
    };

    void Clear() { _used = 0; }
    void Add(const BatchKey& key, const UIMesh& mesh, const Rect& bounds);
    std::span<const Draw> Draws() const { return std::span(_draws).first(_used); }

private:
    Draw& DrawFor(const BatchKey& key, const Rect& bounds);

    std::vector<Draw> _draws;
    size_t _used = 0;
};

/// Cuts away all of a mesh that lies outside a rectangle. Masking this way breaks no batch and shades no pixel
/// that is then thrown away.
void ClipMesh(UIMesh& mesh, const Rect& clip);

} // namespace VORN
