/*
 * Holds a mesh's arrays, checks them once on construction, and works out the triangle orders that
 * a view-ordered mesh is drawn with. After KeepOnDeviceOnly the vertices and indices may be
 * absent: Held fetches them back, Read does so and also marks them as kept, and Uploaded drops
 * them again unless they are marked. DrawnIndices and ViewOrderStart share one layout of index
 * copies, so a change to one must be matched in the other.
 */
#include "engine/render/Mesh.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "engine/render/DrawnChanges.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <ranges>
#include <utility>

namespace VORN {
namespace {

/// Below this, a mesh's own overdraw costs less than the memory of its orders.
constexpr std::size_t LeastViewOrderedTriangles = 64;
/// Looking along +x, -x, +y, -y, +z and -z.
constexpr std::uint32_t ViewOrders = 6;

Bounds BoundsOf(std::span<const Vertex> vertices) {
    // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
    // No vertices give an empty box at the origin.
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().Position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    return Bounds::FromMinMax(low, high);
}

/// Triangles that keep their order among themselves, wherever they are drawn: those that lie in one plane and may
/// cover the same pixels, where the depth test lets the one drawn last win, such as a face's eyes on its head.
struct Piece {
    Vec3 Centre{0};                       ///< Of its first triangle, by which it is sorted.
    std::vector<std::uint32_t> Triangles; ///< In the sub-mesh's order.
};

// Works out each triangle's box and plane, joins the triangles that may tie in depth, directly or
// through others, and lists the resulting pieces in the order of their first triangles.
std::vector<Piece> PiecesOf(const MeshData& data, const SubMesh& range) {
    struct Flat {
        Vec3 low, high, normal, centre;
        float offset; ///< Of its plane from the origin, along the normal.
    };
    const std::uint32_t count = range.IndexCount / 3;
    std::vector<Flat> flats(count);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto corner = [&](int k) { return data.Vertices[data.Indices[range.FirstIndex + i * 3 + k]].Position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const Vec3 normal = glm::cross(b - a, c - a);
        const float area = glm::length(normal);
        Flat& flat = flats[i];
        // A triangle without area has no direction, so it gets a zero normal, which mayTie accepts
        // as lying in any plane.
        flat = {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), area > 0 ? normal / area : Vec3(0),
                (a + b + c) / 3.0f, 0};
        flat.offset = glm::dot(flat.normal, a);
        low = glm::min(low, flat.low);
        high = glm::max(high, flat.high);
    }
    // Near enough to share a depth where the depth buffer's steps are coarse, far from the camera.
    const Vec3 size = high - low;
    // In proportion to the sub-mesh: one that is 2 units along its longest side gets 0.004.
    const float nearness = 2e-3f * std::max({size.x, size.y, size.z});
    constexpr float Parallel = 0.999f;
    // Two triangles may tie when their boxes touch within the slack and they share a plane. The
    // absolute value lets them face opposite ways.
    const auto mayTie = [&](const Flat& a, const Flat& b) {
        return glm::all(glm::lessThanEqual(a.low, b.high + nearness)) &&
               glm::all(glm::lessThanEqual(b.low, a.high + nearness)) &&
               (a.normal == Vec3(0) || b.normal == Vec3(0) ||
                (std::abs(glm::dot(a.normal, b.normal)) >= Parallel &&
                 std::abs(glm::dot(a.normal, b.centre) - a.offset) <= nearness));
    };

    // Joined by a sweep along x, which meets only the pairs whose boxes overlap there.
    std::vector<std::uint32_t> leader(count);
    // Each triangle starts as its own leader; following leaders until one leads itself gives the
    // group. The lookup shortens the chain as it walks, which keeps later lookups quick.
    std::iota(leader.begin(), leader.end(), 0u);
    const auto find = [&](std::uint32_t i) {
        while (leader[i] != i) {
            i = leader[i] = leader[leader[i]];
        }
        return i;
    };
    std::vector<std::uint32_t> byLeft(count);
    std::iota(byLeft.begin(), byLeft.end(), 0u);
    std::ranges::sort(byLeft, {}, [&](std::uint32_t i) { return flats[i].low.x; });
    for (std::size_t at = 0; at < count; ++at) {
        const Flat& a = flats[byLeft[at]];
        // With triangles sorted by left edge, the first one that starts beyond this box ends the
        // search, as those after it start no further left.
        for (std::size_t next = at + 1; next < count && flats[byLeft[next]].low.x <= a.high.x + nearness; ++next) {
            if (mayTie(a, flats[byLeft[next]])) {
                const std::uint32_t one = find(byLeft[at]), other = find(byLeft[next]);
                // The smaller index always leads, which the gathering of pieces below depends on.
                leader[std::max(one, other)] = std::min(one, other);
            }
        }
    }

    std::vector<Piece> pieces;
    std::vector<std::uint32_t> pieceOf(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t first = find(i); // the piece's first triangle, as a leader is the least of its piece
        if (first == i) {
            pieceOf[i] = static_cast<std::uint32_t>(pieces.size());
            pieces.push_back({flats[i].centre, {}});
        }
        // The leader has been visited by now, so its piece exists. If triangles 0 and 2 of three
        // are joined, the pieces are {0, 2} and {1}.
        pieces[pieceOf[first]].Triangles.push_back(i);
    }
    return pieces;
}

bool IsConsistent(const MeshData& data) {
    using std::ranges::all_of;
    const auto isVertex = [&](std::uint32_t index) { return index < data.Vertices.size(); };
    const auto isRange = [&](SubMesh part) {
        // Widened before adding, so that a large start and count cannot wrap round in 32 bits and
        // pass.
        return std::size_t(part.FirstIndex) + part.IndexCount <= data.Indices.size();
    };
    // Each bone slot is checked, whatever its weight, so unused slots need a valid index too.
    const auto hasBones = [&](const BoneWeights& w) { return std::ranges::max(w.Bones) < data.BindPoses.size(); };
    const auto hasVertices = [&](const BlendShape& s) {
        return all_of(s.Deltas, isVertex, &BlendShape::Delta::Vertex);
    };
    return all_of(data.Indices, isVertex) && all_of(data.SubMeshes, isRange) && all_of(data.BoneWeights, hasBones) &&
           all_of(data.BlendShapes, hasVertices) &&
           (data.BoneWeights.empty() || data.BoneWeights.size() == data.Vertices.size());
}

} // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    DrawnChanges::Note();
    if (!IsConsistent(_data)) {
        throw Exception("A mesh refers to vertices, indices or bones that it does not have");
    }
    if (_data.SubMeshes.empty()) {
        // Data without sub-meshes gets one that covers all the indices, so later code need not
        // treat it apart.
        _data.SubMeshes.push_back({0, static_cast<std::uint32_t>(_data.Indices.size())});
    }
    _vertexCount = static_cast<int>(_data.Vertices.size());
    _indexCount = static_cast<std::uint32_t>(_data.Indices.size());
    // This goes through Read and so marks the arrays as kept; KeepOnDeviceOnly clears that mark
    // again.
    RecalculateBounds();
    _vertexBounds = _bounds;
    // Skinned and blend-shaped meshes move their triangles about, so that no order holds for long.
    _isViewOrdered =
        _data.BoneWeights.empty() && _data.BlendShapes.empty() && _data.Indices.size() / 3 >= LeastViewOrderedTriangles;
}

const MeshData& Mesh::Held() const {
    if (!_isOnDeviceOnly) {
        return _data;
    }
    MeshData again = _readAgain();
    // Should the reading throw or the counts differ, nothing has been changed yet and the mesh
    // still counts as being on the device only. Sub-meshes, bones and blend shapes were never
    // given up, so only the two arrays are taken.
    if (again.Vertices.size() != std::size_t(_vertexCount) || again.Indices.size() != _indexCount) {
        throw Exception("A mesh read again is not the one that was loaded");
    }
    _data.Vertices = std::move(again.Vertices);
    _data.Indices = std::move(again.Indices);
    _isOnDeviceOnly = false;
    return _data;
}

const MeshData& Mesh::Read() const {
    _keptByReader = true;
    return Held();
}

void Mesh::KeepOnDeviceOnly(std::function<MeshData()> readAgain) {
    _readAgain = std::move(readAgain);
    // Earlier readers, the constructor among them, have set this. Left set, it would make Uploaded
    // hold on to the arrays after the device had read them back.
    _keptByReader = false;
    LetGo();
}

void Mesh::LetGo() const {
    _data.Vertices = std::vector<Vertex>(); // a fresh vector, which lets the storage go
    _data.Indices = std::vector<std::uint32_t>();
    _isOnDeviceOnly = true;
}

void Mesh::Uploaded() const {
    // Arrays go only if they can be had again and no reader has asked for them. An edited mesh has
    // lost its _readAgain, so it keeps them.
    if (_readAgain && !_keptByReader) {
        LetGo();
    }
}

std::vector<std::uint32_t> Mesh::DrawnIndices() const {
    Held();
    if (!_isViewOrdered) {
        return _data.Indices;
    }
    // Room for the indices as given and six sorted copies: 300 indices make 2100 entries, with the
    // order for +x at 300 and for -x at 600.
    std::vector<std::uint32_t> drawn(_data.Indices.size() * (1 + ViewOrders));
    std::ranges::copy(_data.Indices, drawn.begin());
    for (const SubMesh& range : _data.SubMeshes) {
        const std::vector<Piece> pieces = PiecesOf(_data, range);
        std::vector<std::pair<float, std::uint32_t>> sorted(pieces.size());
        for (std::uint32_t order = 0; order < ViewOrders; ++order) {
            const int axis = static_cast<int>(order / 2);
            const float sign = order % 2 == 0 ? 1.0f : -1.0f;
            for (std::uint32_t i = 0; i < pieces.size(); ++i) {
                // Looking along +x the smaller x is nearer, and along -x the larger, so the sign
                // makes an ascending sort run near to far either way.
                sorted[i] = {sign * pieces[i].Centre[axis], i};
            }
            // Of two pieces at the same depth, the one that came first still does.
            std::ranges::stable_sort(sorted, {}, &std::pair<float, std::uint32_t>::first);
            // Each sub-mesh keeps its place within every copy, so adding ViewOrderStart to its
            // FirstIndex is enough to find its sorted triangles.
            auto out = drawn.begin() + (1 + order) * _data.Indices.size() + range.FirstIndex;
            for (const std::uint32_t piece : sorted | std::views::values) {
                for (const std::uint32_t triangle : pieces[piece].Triangles) {
                    const auto first = _data.Indices.begin() + range.FirstIndex + triangle * 3;
                    out = std::copy(first, first + 3, out);
                }
            }
        }
    }
    return drawn;
}

std::uint32_t Mesh::ViewOrderStart(const Vec3& localForward) const {
    if (!_isViewOrdered) {
        return 0;
    }
    const Vec3 size = glm::abs(localForward);
    // The axis with the largest component wins, and a tie goes to x before y before z. Looking
    // along (0.2, -0.9, 0.3) gives axis 1 and order 3, so with 300 indices the start is 1200.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const auto order = static_cast<std::uint32_t>(axis * 2 + (localForward[axis] < 0));
    return (1 + order) * _indexCount;
}

// Takes only vertices and indices from the parts; their sub-meshes, bones and blend shapes are
// left out. Reading a part kept on the device only makes it keep its arrays.
Shared<Mesh> Mesh::Combine(std::span<const Placement> parts) {
    MeshData combined;
    for (const auto& [source, matrix] : parts) {
        const auto firstVertex = static_cast<std::uint32_t>(combined.Vertices.size());
        // The inverse transpose keeps normals perpendicular to their surfaces under uneven
        // scaling.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (Vertex vertex : source->Vertices()) {
            vertex.Position = matrix * Vec4(vertex.Position, 1);
            vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
            combined.Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : source->Indices()) {
            combined.Indices.push_back(firstVertex + index);
        }
        if (glm::determinant(normalMatrix) < 0) { // a mirror turns the triangles inside out
            // Reversing the part's whole run flips the winding of each triangle, and their order
            // with it: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
            std::reverse(combined.Indices.end() - std::ssize(source->Indices()), combined.Indices.end());
        }
    }
    return New<Mesh>(std::move(combined));
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    // When several shapes share a name, the first is found.
    const auto found = std::ranges::find(_data.BlendShapes, name, &BlendShape::Name);
    return found == _data.BlendShapes.end() ? -1 : static_cast<int>(found - _data.BlendShapes.begin());
}

std::span<Vertex> Mesh::EditVertices() {
    // Read comes first because it may need _readAgain to fetch the arrays, and the next line drops
    // that.
    Read();
    _readAgain = nullptr;
    _verticesChanged = true;
    _isVertexBoundsStale = true;
    ++_version;
    return _data.Vertices;
}

const Bounds& Mesh::VertexBounds() const {
    // The flag is cleared as it is tested, so a run of edits costs one pass over the vertices, at
    // the next request.
    if (std::exchange(_isVertexBoundsStale, false)) {
        _vertexBounds = BoundsOf(_data.Vertices); // an edited mesh keeps its arrays
    }
    return _vertexBounds;
}

void Mesh::RecalculateBounds() {
    _bounds = BoundsOf(Read().Vertices);
}

VORN_REFLECT(Mesh, Object) {
    type.Abstract();
}

} // namespace VORN
