#include "engine/render/ScreenDamage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelRects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace VORN {
namespace {

/// Bilinear filtering and smoothed edges reach a little past where the vertices say.
constexpr int Margin = 2;

class Signer {
public:
    template <class T>
    void Add(std::span<const T> items) {
        const std::string_view bytes(reinterpret_cast<const char*>(items.data()), items.size_bytes());
        _value = _value * 1'000'003 ^ std::hash<std::string_view>()(bytes);
    }
    template <class T>
    void AddValue(const T& value) {
        Add(std::span<const T>(&value, 1));
    }
    std::size_t Value() const { return _value; }

private:
    std::size_t _value = 0;
};

/// The pixels from `low` to `high`, and the margin around them.
PixelRect Around(const Vec2& low, const Vec2& high) {
    const int left = static_cast<int>(std::floor(low.x)) - Margin;
    const int bottom = static_cast<int>(std::floor(low.y)) - Margin;
    return {left, bottom, static_cast<int>(std::ceil(high.x)) + Margin - left,
            static_cast<int>(std::ceil(high.y)) + Margin - bottom};
}

/// Where a mesh's copies may draw in the viewport: round the corners of the box round its vertices, or all of it when
/// a corner lies behind the eye.
PixelRect MeshBounds(const Mesh& mesh, std::span<const DrawList::Instance> copies, const Mat4& viewProjection,
                     const PixelRect& viewport) {
    const Bounds box = mesh.VertexBounds();
    const Vec2 origin(viewport.X, viewport.Y);
    const Vec2 size(viewport.Width, viewport.Height);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (const DrawList::Instance& rows : copies) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec4 local(box.Center + box.Extents * side, 1);
            const Vec4 clip =
                viewProjection * Vec4(glm::dot(rows[0], local), glm::dot(rows[1], local), glm::dot(rows[2], local), 1);
            if (clip.w <= 1e-6f) {
                return viewport;
            }
            const Vec2 at = origin + (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return low.x <= high.x ? Intersection(Around(low, high), viewport) : viewport;
}

PixelRect Grown(const PixelRect& rect, int by) {
    return {rect.X - by, rect.Y - by, rect.Width + 2 * by, rect.Height + 2 * by};
}

} // namespace

void ScreenDamage::Frame::Clear() {
    draws.clear();
    vertices.clear();
    indices.clear();
}

void ScreenDamage::Begin() {
    _next.Clear();
}

void ScreenDamage::AddScreenPass(const DrawList& list, const Mat4& viewProjection, const PixelRect& viewport,
                                 float time, bool isBent) {
    static const PropertyId Displacement = "_Displacement";
    const std::span<const std::uint32_t> indices = list.BatchIndices();
    const std::span<const BatchVertex> vertices = list.BatchVertices();
    const Vec2 origin(viewport.X, viewport.Y);
    const Vec2 size(viewport.Width, viewport.Height);
    for (const DrawList::Call& call : list.Calls()) {
        Signer signer;
        signer.AddValue(call.Material);
        signer.AddValue(call.Texture);
        signer.AddValue(call.Mesh);
        signer.AddValue(call.Mesh ? call.Mesh->Version() : 0);
        signer.AddValue(
            std::array{call.Range.IndexCount, call.InstanceCount, static_cast<std::uint32_t>(call.Mirrored)});
        signer.AddValue(call.Scissor.value_or(PixelRect{-1, -1, -1, -1}));
        signer.AddValue(call.Material->AnimatesWithTime() ? time : 0.0f);
        const auto copies = list.Instances().subspan(call.FirstInstance, call.InstanceCount);
        signer.Add(copies);
        Drawn drawn{.bounds = viewport};
        if (call.Mesh || call.Range.IndexCount == 0) {
            signer.AddValue(call.Range.FirstIndex);
            // A mesh stays within its box, unless its shader moves its vertices: bent by the camera or pushed along.
            // (Time changes only the colours of the shaders that animate with it.)
            if (call.Mesh && !isBent && call.Material->GetFloat(Displacement) == 0) {
                drawn.bounds = MeshBounds(*call.Mesh, copies, viewProjection, viewport);
            }
        } else {
            // A batch's vertices are its own run of the list's; its indices count from the list's start.
            const auto own = indices.subspan(call.Range.FirstIndex, call.Range.IndexCount);
            const auto [lowest, highest] = std::ranges::minmax(own);
            const auto used = vertices.subspan(lowest, highest - lowest + 1);
            drawn.firstIndex = static_cast<std::uint32_t>(_next.indices.size());
            drawn.indexCount = call.Range.IndexCount;
            for (const std::uint32_t index : own) {
                _next.indices.push_back(index - lowest);
            }
            signer.Add(std::span<const std::uint32_t>(_next.indices).subspan(drawn.firstIndex));

            Signer all;
            constexpr float Huge = std::numeric_limits<float>::max();
            Vec2 low(Huge);
            Vec2 high(-Huge);
            bool isBehind = false;
            drawn.firstVertex = static_cast<std::uint32_t>(_next.vertices.size());
            for (const DrawList::Instance& rows : copies) {
                for (const BatchVertex& vertex : used) {
                    const Vec4 local(vertex.Position, 1);
                    const Vec4 clip = viewProjection * Vec4(glm::dot(rows[0], local), glm::dot(rows[1], local),
                                                            glm::dot(rows[2], local), 1);
                    isBehind = isBehind || clip.w <= 1e-6f;
                    const Vec2 at = origin + (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                    Signer one;
                    one.AddValue(vertex);
                    _next.vertices.push_back({at, one.Value()});
                    all.AddValue(one.Value());
                }
            }
            drawn.verticesSignature = all.Value();
            // Copies and vertices behind the eye are compared as a whole.
            drawn.vertexCount = copies.size() == 1 && !isBehind ? static_cast<std::uint32_t>(used.size()) : 0;
            if (!isBehind && low.x <= high.x) {
                drawn.bounds = Intersection(Around(low, high), viewport);
            }
        }
        if (call.Scissor) {
            drawn.bounds = Intersection(drawn.bounds, *call.Scissor);
        }
        drawn.signature = signer.Value();
        drawn.material = call.Material;
        _next.draws.push_back(drawn);
    }
}

PixelRect ScreenDamage::TriangleBounds(const Frame& frame, const Drawn& draw, std::size_t corner) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (std::size_t at = corner; at < corner + 3; ++at) {
        const Vec2& point = frame.vertices[draw.firstVertex + frame.indices[draw.firstIndex + at]].at;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Intersection(Around(low, high), draw.bounds);
}

void ScreenDamage::AddChanged(const PixelRect& rect) {
    if (IsEmpty(rect)) {
        return;
    }
    // Most changes come in runs of neighbours, a glyph after a glyph: one that touches the last grows it.
    if (!_changed.empty() && !IsEmpty(Intersection(Grown(_changed.back(), Margin), rect))) {
        _changed.back() = Union(_changed.back(), rect);
    } else {
        _changed.push_back(rect);
    }
}

void ScreenDamage::AddChanged(const Drawn& was, const Drawn& is) {
    const bool isPaired = was.signature == is.signature && was.vertexCount == is.vertexCount && was.vertexCount > 0 &&
                          was.indexCount % 3 == 0;
    if (!isPaired) {
        AddChanged(was.bounds);
        return AddChanged(is.bounds);
    }
    // The same triangles, of which some moved or changed: those, where they were and where they are.
    for (std::size_t corner = 0; corner < is.indexCount; corner += 3) {
        const bool isSame =
            std::ranges::all_of(std::span(_next.indices).subspan(is.firstIndex + corner, 3), [&](std::uint32_t index) {
                return _last.vertices[was.firstVertex + index].signature ==
                       _next.vertices[is.firstVertex + index].signature;
            });
        if (!isSame) {
            AddChanged(Union(TriangleBounds(_last, was, corner), TriangleBounds(_next, is, corner)));
        }
    }
}

void ScreenDamage::Gather(const PixelRect& screen) {
    for (PixelRect& rect : _changed) {
        rect = Intersection(rect, screen);
    }
    std::erase_if(_changed, [](const PixelRect& rect) { return IsEmpty(rect); });
    const auto area = [](const PixelRect& rect) { return static_cast<long>(rect.Width) * rect.Height; };
    // Parts must not overlap, as what blends would be drawn twice where they do. Overlapping ones are joined, then
    // the pair whose joining adds the least area, while there are too many.
    while (_changed.size() > 1) {
        long leastAdded = std::numeric_limits<long>::max();
        bool isOverlap = false;
        std::size_t first = 0;
        std::size_t second = 0;
        for (std::size_t a = 0; a < _changed.size() && !isOverlap; ++a) {
            for (std::size_t b = a + 1; b < _changed.size() && !isOverlap; ++b) {
                isOverlap = !IsEmpty(Intersection(_changed[a], _changed[b]));
                const long added = area(Union(_changed[a], _changed[b])) - area(_changed[a]) - area(_changed[b]);
                if (isOverlap || added < leastAdded) {
                    leastAdded = added;
                    first = a;
                    second = b;
                }
            }
        }
        if (!isOverlap && _changed.size() <= MostParts) {
            break;
        }
        _changed[first] = Union(_changed[first], _changed[second]);
        _changed.erase(_changed.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

std::span<const PixelRect> ScreenDamage::End(const PixelRect& screen) {
    _changed.clear();
    if (std::exchange(_isWhole, false)) {
        _changed.push_back(screen);
    } else {
        // What is the same at both ends is left out; what remains is compared draw for draw if as many remain on
        // both sides, and is all changed if not.
        const std::span<const Drawn> before(_last.draws);
        const std::span<const Drawn> now(_next.draws);
        std::size_t first = 0;
        while (first < before.size() && first < now.size() && before[first].IsSame(now[first])) {
            ++first;
        }
        std::size_t end = 0;
        while (end < before.size() - first && end < now.size() - first &&
               before[before.size() - 1 - end].IsSame(now[now.size() - 1 - end])) {
            ++end;
        }
        const auto was = before.subspan(first, before.size() - first - end);
        const auto is = now.subspan(first, now.size() - first - end);
        if (was.size() == is.size()) {
            for (std::size_t at = 0; at < is.size(); ++at) {
                if (!was[at].IsSame(is[at])) {
                    AddChanged(was[at], is[at]);
                }
            }
        } else {
            for (const Drawn& draw : was) {
                AddChanged(draw.bounds);
            }
            for (const Drawn& draw : is) {
                AddChanged(draw.bounds);
            }
        }
        Gather(screen);
    }
    std::swap(_last, _next);
    return _changed;
}

} // namespace VORN
