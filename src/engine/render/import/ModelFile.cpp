/*
 * Stores a Model as a flat run of bytes and reads it back. WriteModel puts a mark and a version
 * first, then the nodes, the meshes and the clips, each list led by its count; ReadModel takes
 * them in exactly that order, as nothing in the file says what comes next. Writer and Reader do
 * the byte work, and Reader checks each piece against the bytes left before touching it.
 * CheckIndices then checks what the parts say of one another, on which the importers rely when
 * they index without checks of their own. ReadAnyModel picks between this form and binary glTF by
 * the first bytes.
 */
#include "engine/render/import/ModelFile.h"

#include "core/Exception.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace VORN {
namespace {

static_assert(std::endian::native == std::endian::little, "models are stored little-endian, as they are kept");

constexpr std::array<char, 4> Magic{'T', 'X', 'M', 'D'};
/// Raised whenever the layout, or what the reader or the packer makes of an authored file, changes: the packer then
/// converts its models again, as it takes one whose time stamp is its source's to be current. 2: clips' keys thinned.
constexpr std::uint32_t Version = 2;

// The arrays go into the file as they lie in memory.
static_assert(sizeof(Vertex) == 36 && sizeof(SubMesh) == 8 && sizeof(BoneWeights) == 24 && sizeof(Mat4) == 64 &&
              sizeof(BlendShape::Delta) == 28);

// Faults in the bytes and in the indices both end here, so a caller sees one kind of exception for
// either.
void Require(bool condition, std::string_view fault) {
    if (!condition) {
        throw Exception(fmt::format("Bad model: {}", fault));
    }
}

/// The vectors' types have constructors of their own, which keeps them from counting as trivially copyable, but they
/// hold nothing but numbers.
template <class T>
constexpr bool IsPlainData = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

// Appends values without padding or type marks, so a change to the order or width of what is
// written changes the layout and calls for a new Version.
class Writer {
public:
    template <class T>
    void Value(const T& value) {
        // This turns away strings and vectors, whose bytes are pointers that mean nothing once
        // read back.
        static_assert(IsPlainData<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    void Array(const std::vector<T>& values) {
        static_assert(IsPlainData<T>);
        // The count goes first, so that Reader knows the size before it allocates. Three ints take
        // 4 + 12 = 16 bytes.
        Value(static_cast<std::uint32_t>(values.size()));
        _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

    void Text(std::string_view text) {
        // The length replaces a terminator: "Hip" takes 4 + 3 = 7 bytes, which leaves what follows
        // it unaligned.
        Value(static_cast<std::uint32_t>(text.size()));
        _bytes.append(text);
    }

    // Callable on an expiring writer only, since it gives its buffer away.
    std::string Bytes() && { return std::move(_bytes); }

private:
    std::string _bytes;
};

// Walks once through bytes that it does not own and that must outlive it. `_at` never passes the
// end, so the subtraction `_file.size() - _at` cannot wrap round.
class Reader {
public:
    explicit Reader(std::span<const std::byte> file) : _file(file) {}

    template <class T>
    T Value() {
        T value;
        // The bytes are copied rather than cast to a T in place, because texts of any length leave
        // later values unaligned.
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    template <class T>
    std::vector<T> Array() {
        // The count is checked against the bytes left before the vector is made, so a damaged one
        // cannot ask for a huge allocation.
        const std::size_t count = Count(sizeof(T));
        std::vector<T> values(count);
        // An empty vector's data may be null, which memcpy must not be given even for no bytes.
        if (count > 0) {
            std::memcpy(values.data(), Take(count * sizeof(T)), count * sizeof(T));
        }
        return values;
    }

    std::string Text() {
        const std::size_t length = Count(1);
        return {reinterpret_cast<const char*>(Take(length)), length};
    }

    /// A count of items of at least `itemSize` bytes each, which the rest of the file can hold.
    std::size_t Count(std::size_t itemSize) {
        const auto count = Value<std::uint32_t>();
        // Dividing avoids a product that could overflow. With 100 bytes left after the count and
        // items of 24, at most 4 pass and 5 are refused. The maximum keeps an item size of 0 from
        // dividing by zero.
        Require(count <= (_file.size() - _at) / std::max<std::size_t>(itemSize, 1), "the file is cut short");
        return count;
    }

    bool IsAtEnd() const { return _at == _file.size(); }

private:
    const std::byte* Take(std::size_t size) {
        Require(size <= _file.size() - _at, "the file is cut short");
        // The exchange returns the old position while moving on, so the pointer is to the start of
        // the piece just taken.
        return _file.data() + std::exchange(_at, _at + size);
    }

    std::span<const std::byte> _file;
    std::size_t _at = 0;
};

// The parts are written by name as x, y, z, w, so the file does not depend on how Quat orders its
// members in memory.
void WriteRotation(Writer& out, const Quat& rotation) {
    for (const float part : {rotation.x, rotation.y, rotation.z, rotation.w}) {
        out.Value(part);
    }
}

Quat ReadRotation(Reader& in) {
    // The parts are read into names first because the file has w last while the constructor takes
    // it first.
    const auto x = in.Value<float>(), y = in.Value<float>(), z = in.Value<float>(), w = in.Value<float>();
    return {w, x, y, z};
}

// Checks the references between nodes, meshes and clips, and the sizes of the clips' keys. The
// nodes go first, since the check of a weight channel follows its node's mesh index.
void CheckIndices(const Model& model) {
    const auto nodes = static_cast<int>(model.Nodes.size());
    for (int i = 0; i < nodes; ++i) {
        const Model::Node& node = model.Nodes[i];
        // A parent below its child's index rules out cycles and lets BuildHierarchy create the
        // nodes in one pass: node 2 may name -1, 0 or 1.
        Require(node.Parent >= -1 && node.Parent < i, "the nodes do not form a tree");
        Require(node.Mesh >= -1 && node.Mesh < static_cast<int>(model.Meshes.size()), "a node's mesh is missing");
        Require(std::ranges::all_of(node.Bones, [&](int bone) { return bone >= 0 && bone < nodes; }),
                "a bone is missing");
    }
    for (const Model::Clip& clip : model.Clips) {
        for (const Model::Channel& channel : clip.Channels) {
            Require(channel.Node >= 0 && channel.Node < nodes, "a clip moves a node that is missing");
            using enum Model::Channel::Target;
            // The number of values in one key. It stays 0 for a weight channel whose node has no
            // mesh or whose mesh has no blend shapes, and the check below refuses that.
            std::size_t stride = 0;
            switch (channel.Property) {
            case Position:
            case Scale: stride = 3; break;
            case Rotation: stride = 4; break;
            case BlendShapeWeights: {
                const int mesh = model.Nodes[channel.Node].Mesh;
                stride = mesh < 0 ? 0 : model.Meshes[mesh].Data.BlendShapes.size();
                break;
            }
            default: break;
            }
            // AddTracks divides the values by the times to get the stride back, so there must be a
            // key and the sizes must match: five rotation keys need 20 values. Equal neighbouring
            // times pass.
            Require(stride > 0 && !channel.Times.empty() && channel.Values.size() == channel.Times.size() * stride &&
                        std::ranges::is_sorted(channel.Times),
                    "a clip's keys are inconsistent");
        }
    }
}

} // namespace

// Each statement here has its counterpart in ReadModel, at the same place and of the same width.
std::string WriteModel(const Model& model) {
    Writer out;
    out.Value(Magic);
    out.Value(Version);

    out.Value(static_cast<std::uint32_t>(model.Nodes.size()));
    for (const Model::Node& node : model.Nodes) {
        out.Text(node.Name);
        out.Value(static_cast<std::int32_t>(node.Parent));
        out.Value(node.Position);
        WriteRotation(out, node.Rotation);
        out.Value(node.Scale);
        out.Value(static_cast<std::int32_t>(node.Mesh));
        out.Array(node.Bones);
    }

    out.Value(static_cast<std::uint32_t>(model.Meshes.size()));
    for (const Model::Geometry& geometry : model.Meshes) {
        out.Text(geometry.Name);
        const MeshData& data = geometry.Data;
        out.Array(data.Vertices);
        out.Array(data.Indices);
        out.Array(data.SubMeshes);
        out.Array(data.BoneWeights);
        out.Array(data.BindPoses);
        out.Value(static_cast<std::uint32_t>(data.BlendShapes.size()));
        for (const BlendShape& shape : data.BlendShapes) {
            out.Text(shape.Name);
            out.Array(shape.Deltas);
        }
        out.Value(static_cast<std::uint32_t>(geometry.Materials.size()));
        for (const std::string& material : geometry.Materials) {
            out.Text(material);
        }
    }

    out.Value(static_cast<std::uint32_t>(model.Clips.size()));
    for (const Model::Clip& clip : model.Clips) {
        out.Text(clip.Name);
        out.Value(static_cast<std::uint32_t>(clip.Channels.size()));
        for (const Model::Channel& channel : clip.Channels) {
            out.Value(static_cast<std::int32_t>(channel.Node));
            // The enum's number goes into the file, so reordering Target changes the meaning of
            // stored clips.
            out.Value(static_cast<std::uint8_t>(channel.Property));
            out.Value(static_cast<std::uint8_t>(channel.Stepped));
            out.Array(channel.Times);
            out.Array(channel.Values);
        }
    }
    return std::move(out).Bytes();
}

// Files shorter than the mark are refused before the comparison, which would read past their end.
bool IsModelFile(std::span<const std::byte> file) {
    return file.size() >= Magic.size() && std::memcmp(file.data(), Magic.data(), Magic.size()) == 0;
}

// Answers false, without throwing, for a file of another kind, of another version or too short to
// hold one.
bool IsCurrentModelFile(std::span<const std::byte> file) {
    std::uint32_t version = 0;
    if (!IsModelFile(file) || file.size() < Magic.size() + sizeof version)
        return false;
    std::memcpy(&version, file.data() + Magic.size(), sizeof version);
    return version == Version;
}

Model ReadModel(std::span<const std::byte> file) {
    Require(IsModelFile(file), "not a packed model");
    Reader in(file.subspan(Magic.size()));
    const auto version = in.Value<std::uint32_t>();
    // This comes before the rest is read, as another version's bytes may be laid out differently.
    Require(version == Version, fmt::format("packed as version {}, not {}: pack the assets again", version, Version));

    Model model;
    // Each count is bounded by the bytes left, at the least that one item of it takes.
    model.Nodes.resize(in.Count(56));
    // The 56 are what a node without name or bones takes: 4 for the name's length, 4 for the
    // parent, 12 + 16 + 12 for the transform, 4 for the mesh and 4 for the bone count.
    for (Model::Node& node : model.Nodes) {
        node.Name = in.Text();
        node.Parent = in.Value<std::int32_t>();
        node.Position = in.Value<Vec3>();
        node.Rotation = ReadRotation(in);
        node.Scale = in.Value<Vec3>();
        node.Mesh = in.Value<std::int32_t>();
        node.Bones = in.Array<int>();
    }

    // Eight counts of 4 bytes: the name, five arrays, the blend shapes and the materials.
    model.Meshes.resize(in.Count(32));
    for (Model::Geometry& geometry : model.Meshes) {
        geometry.Name = in.Text();
        MeshData& data = geometry.Data;
        data.Vertices = in.Array<Vertex>();
        data.Indices = in.Array<std::uint32_t>();
        data.SubMeshes = in.Array<SubMesh>();
        data.BoneWeights = in.Array<BoneWeights>();
        data.BindPoses = in.Array<Mat4>();
        data.BlendShapes.resize(in.Count(8));
        for (BlendShape& shape : data.BlendShapes) {
            shape.Name = in.Text();
            shape.Deltas = in.Array<BlendShape::Delta>();
        }
        geometry.Materials.resize(in.Count(4));
        for (std::string& material : geometry.Materials) {
            material = in.Text();
        }
    }

    model.Clips.resize(in.Count(8));
    for (Model::Clip& clip : model.Clips) {
        clip.Name = in.Text();
        // 4 for the node, 1 each for property and stepping, and 4 for each of the two key counts.
        clip.Channels.resize(in.Count(14));
        for (Model::Channel& channel : clip.Channels) {
            channel.Node = in.Value<std::int32_t>();
            const auto property = in.Value<std::uint8_t>();
            // The byte is checked before the cast, so that no value outside the enum gets into a
            // Channel, where AddTracks would use it as an index.
            Require(property <= static_cast<std::uint8_t>(Model::Channel::Target::BlendShapeWeights),
                    "a clip moves an unknown property");
            channel.Property = static_cast<Model::Channel::Target>(property);
            channel.Stepped = in.Value<std::uint8_t>() != 0;
            channel.Times = in.Array<float>();
            channel.Values = in.Array<float>();
        }
    }
    Require(in.IsAtEnd(), "the file goes on after its model");
    // This has to wait until everything is read, because nodes refer to meshes, which come later
    // in the file.
    CheckIndices(model);
    return model;
}

Model ReadAnyModel(std::span<const std::byte> file) {
    return IsModelFile(file) ? ReadModel(file) : ReadGlb(file);
}

} // namespace VORN
