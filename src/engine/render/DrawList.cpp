/*
 * Collects one camera's draws for a frame and turns them into a short run of instanced calls. Both
 * Add overloads end in AddItem, which stores an item and a small sort key that refers to it by
 * index; Finish then groups and sorts the keys and merges neighbours into calls. Begin must come
 * before the first Add, because depths and matrices are taken relative to its eye, and Finish runs
 * once after the last, because it appends to the calls.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace VORN {
namespace {

/// Calls with the same identity can be drawn as instances of one.
auto Identity(const DrawList::Call& call) {
    // Pointers become integers so that they have a defined order to sort by. A batch has a null
    // mesh and, its index range never being empty, a FirstIndex of its own, so batches never merge
    // and Texture and Scissor need no place here.
    return std::tuple(reinterpret_cast<std::uintptr_t>(call.Material), reinterpret_cast<std::uintptr_t>(call.Mesh),
                      call.Range.FirstIndex, call.Mirrored);
}

} // namespace

void DrawList::Begin(const Vec3& eye, const Quat& rotation) {
    _eye = eye;
    _rotation = rotation;
    _forward = rotation * Vec3(0, 0, 1);
    _items.clear();
    _keys.clear();
    _calls.clear();
    _instances.clear();
    _batchVertices.clear();
    _batchIndices.clear();
}

void DrawList::Add(const Mesh& mesh, std::size_t subMesh, const Material& material, const Mat4& localToWorld,
                   const Vec3& sortPoint, int sortingOrder) {
    if (subMesh < mesh.SubMeshes().size() && mesh.SubMeshes()[subMesh].IndexCount > 0) {
        SubMesh range = mesh.SubMeshes()[subMesh];
        if (mesh.IsViewOrdered() && material.Queue <= RenderQueue::LastOpaque) {
            // The inverse brings the camera's forward into the mesh's space. The moved FirstIndex
            // is part of the identity, so copies seen along different axes fall into different
            // calls.
            range.FirstIndex += mesh.ViewOrderStart(glm::inverse(glm::mat3(localToWorld)) * _forward);
        }
        AddItem({.Material = &material, .Mesh = &mesh, .Range = range}, localToWorld, sortPoint, sortingOrder);
    }
}

void DrawList::Add(const Batch& batch) {
    if (!batch.Material || batch.Indices.empty()) {
        return;
    }
    const auto firstVertex = static_cast<std::uint32_t>(_batchVertices.size());
    const SubMesh range{static_cast<std::uint32_t>(_batchIndices.size()),
                        static_cast<std::uint32_t>(batch.Indices.size())};
    _batchVertices.insert(_batchVertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    _batchIndices.resize(range.FirstIndex + range.IndexCount);
    // Indices are rebased onto the shared vertex array: with 4 vertices already held, a batch's
    // index 2 becomes 6.
    std::ranges::transform(batch.Indices, _batchIndices.begin() + range.FirstIndex,
                           [=](std::uint32_t index) { return firstVertex + index; });
    AddItem({.Material = batch.Material, .Texture = batch.Texture, .Range = range, .Scissor = batch.Scissor},
            batch.LocalToWorld, batch.SortPoint.value_or(Vec3(batch.LocalToWorld[3])), batch.SortingOrder);
}

BatchBuffer& DrawList::Scratch() {
    _scratch.Vertices.clear();
    _scratch.Indices.clear();
    return _scratch;
}

void DrawList::AddItem(Call call, const Mat4& localToWorld, const Vec3& sortPoint, int sortingOrder) {
    const float depth = glm::dot(sortPoint - _eye, _forward);
    if (!std::isfinite(depth)) {
        return; // it has no place in an order, nor on the screen
    }
    Mat4 relative = localToWorld;
    // Only the translation moves, as the w of the subtracted vector is 0. The fourth row is
    // dropped below.
    relative[3] -= Vec4(_eye, 0);
    const Mat4 rows = glm::transpose(relative);
    call.Mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;

    const int queue = call.Material->Queue;
    const bool blended = queue > RenderQueue::LastOpaque;
    const auto index = static_cast<std::uint32_t>(_items.size());
    _items.push_back({call, {rows[0], rows[1], rows[2]}});
    // False sorts before true, so opaque items lead. Blended depths are negated: 5 and 9 become -5
    // and -9, which puts the farther one first.
    _keys.push_back({blended, blended ? sortingOrder : 0, queue, blended ? -depth : depth, index, depth, index});
}

void DrawList::GatherCopies() {
    const auto identity = [this](const SortKey& key) { return Identity(_items[key.item].call); };
    const auto opaque = std::span(_keys.begin(), std::ranges::partition(_keys, std::not_fn(&SortKey::blended)).begin());
    // Copies become neighbours with the nearest first, whose depth and group then pass down the
    // run. Copies at depths 3 and 8 both get 3, so another mesh at 5 in the same queue comes after
    // both.
    std::ranges::sort(opaque, {}, [&](const SortKey& key) { return std::tuple(identity(key), key.depth, key.item); });
    for (std::size_t i = 1; i < opaque.size(); ++i) {
        if (identity(opaque[i]) == identity(opaque[i - 1])) {
            opaque[i].groupDepth = opaque[i - 1].groupDepth;
            opaque[i].group = opaque[i - 1].group;
        }
    }
}

void DrawList::Finish() {
    GatherCopies();
    std::ranges::sort(_keys);
    for (const SortKey& key : _keys) {
        const Item& item = _items[key.item];
        // Only neighbours merge, so the sorted order holds for blended items too.
        if (_calls.empty() || Identity(_calls.back()) != Identity(item.call)) {
            _calls.push_back(item.call);
            _calls.back().FirstInstance = static_cast<std::uint32_t>(_instances.size());
        }
        ++_calls.back().InstanceCount;
        _instances.push_back(item.instance);
    }
}

} // namespace VORN
