/*
 * Parses a binary glTF file held in memory with tinygltf and rebuilds it as the engine's Model,
 * mirrored in x to turn glTF's right-handed space into a left-handed one. ReadGlb makes a Reader,
 * whose constructor parses the bytes; Read then converts meshes, nodes, skins and clips in that
 * order, as the later steps look up what the earlier ones stored. Numbers reach those steps as
 * float Tables, checked against their buffers on the way. A fault found by Require ends the
 * reading with an Exception, so no half-built model is returned.
 */
#include "engine/render/import/GlbReader.h"

#include "core/Exception.h"

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace VORN {
namespace {

// Bounds the rows of one table and the vertices of one mesh. An accessor without a buffer view has
// no bytes behind its count, so without a cap a tiny file could ask for any amount of memory; with
// it, 16 columns come to 64 MiB at most.
constexpr std::size_t MaxElements = 1 << 20;
// Limits both the nesting of the JSON text and the recursion of ReadNode.
constexpr int MaxDepth = 64;

void Require(bool condition, std::string_view fault) {
    if (!condition) {
        throw Exception(fmt::format("Bad model: {}", fault));
    }
}

// Takes the file's signed indices as they are: cmp_less compares them with the unsigned size
// without converting. An absent reference, -1 in tinygltf, also throws, so callers test for it
// first where absence is allowed.
template <class T>
const T& Element(const std::vector<T>& list, int index) {
    Require(index >= 0 && std::cmp_less(index, list.size()), "an index points outside its list");
    return list[index];
}

// Copies the bytes because an offset in the file need not be aligned for T. The caller must have
// checked that sizeof(T) bytes are there.
template <class T>
T Load(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Normalized integers are divided by their type's largest value, so an unsigned byte of 255 gives
// 1. A signed byte of -128 would give -1.008, hence the floor at -1. Floats ignore `normalized`.
float LoadComponent(const unsigned char* bytes, int type, bool normalized) {
    const auto scaled = [&]<class T>(T value) {
        return normalized ? std::max(float(value) / float(std::numeric_limits<T>::max()), -1.0f) : float(value);
    };
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(Load<std::int8_t>(bytes));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(Load<std::uint8_t>(bytes));
    case TINYGLTF_COMPONENT_TYPE_SHORT: return scaled(Load<std::int16_t>(bytes));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return scaled(Load<std::uint16_t>(bytes));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return scaled(Load<std::uint32_t>(bytes));
    default: return Load<float>(bytes);
    }
}

// The range is checked before the cast, as casting a float that the integer cannot hold is
// undefined. A limit of 0 refuses any value.
std::uint32_t ToIndex(float value, std::size_t limit) {
    Require(value >= 0 && value < static_cast<float>(limit), "an index points outside its data");
    return static_cast<std::uint32_t>(value);
}

/// An accessor's contents. Floats hold every index up to MaxElements exactly, so one type serves for all.
struct Table {
    std::size_t rows = 0;
    std::size_t columns = 0;
    // Row after row: column c of row r is at r * columns + c.
    std::vector<float> values;

    // `row` must be below `rows`; the pointer is good for `columns` floats while the table lives.
    const float* operator[](std::size_t row) const { return &values[row * columns]; }
};

// Serves positions, normals and blend shape deltas. A mirror reverses winding and turning too, so
// triangles, rotations, bind poses and animation keys are each adapted to match.
Vec3 Mirrored(const float* v) {
    return {-v[0], v[1], v[2]};
}

/// The parser recurses into nested values, so a deep enough file would overflow the stack.
void RequireShallowJson(std::span<const std::byte> file) {
    // The 12 bytes of the file's header and the 8 of the first chunk's, whose length field
    // therefore starts at byte 12.
    constexpr std::size_t HeaderSize = 20;
    Require(file.size() >= HeaderSize && file.size() < (1u << 30), "not a binary glTF file");
    const auto length = Load<std::uint32_t>(reinterpret_cast<const unsigned char*>(file.data()) + 12);
    // Cannot wrap below zero, as the file was just found to hold at least the header.
    Require(length <= file.size() - HeaderSize, "the file is cut short");

    const std::string_view json(reinterpret_cast<const char*>(file.data()) + HeaderSize, length);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Brackets inside strings are text and must not count: {"a[":[1]} reaches depth 2, not 3.
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character too, so that \" does not end the string.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            Require(depth <= MaxDepth, "values are nested too deeply");
        }
    }
}

tinygltf::Model Parse(std::span<const std::byte> file) {
    RequireShallowJson(file);

    tinygltf::TinyGLTF parser;
    tinygltf::FsCallbacks noFiles{};
    noFiles.FileExists = [](const std::string&, void*) { return false; };
    noFiles.ExpandFilePath = [](const std::string& path, void*) { return path; };
    parser.SetFsCallbacks(noFiles);
    // Materials are kept by name only, so pictures are accepted without being decoded.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const bool parsed =
        parser.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                    static_cast<unsigned>(file.size()));
    Require(parsed, error);
    return gltf;
}

class Reader {
public:
    // The -1 marks nodes that ReadNode has not reached. `_gltf` must stay declared before
    // `_nodeIndex`, whose size is taken from it.
    explicit Reader(std::span<const std::byte> file) : _gltf(Parse(file)), _nodeIndex(_gltf.nodes.size(), -1) {}

    // Moves the model out, so a Reader serves for one call. ReadNode checks mesh numbers against
    // the finished meshes, NodeOf needs the node numbers that ReadNode hands out, and weight
    // channels need the count of blend shapes.
    Model Read() && {
        for (const auto& mesh : _gltf.meshes) {
            _model.Meshes.push_back(ReadMesh(mesh));
        }
        // A file that names no default scene gives -1 here and falls back to scene 0; one without
        // scenes is refused.
        for (const int root : Element(_gltf.scenes, std::max(_gltf.defaultScene, 0)).nodes) {
            ReadNode(root, -1, 0);
        }
        for (std::size_t i = 0; i < _gltf.nodes.size(); ++i) {
            // Skins of nodes outside the scene, or without a mesh, are passed over.
            if (_nodeIndex[i] >= 0 && _gltf.nodes[i].skin >= 0 && _gltf.nodes[i].mesh >= 0) {
                ReadSkin(Element(_gltf.skins, _gltf.nodes[i].skin), _model.Nodes[_nodeIndex[i]]);
            }
        }
        // Bone weights mean nothing without bind poses, so a mesh that no skinned node gave any
        // loses them. This must wait until the skins are read.
        for (auto& mesh : _model.Meshes) {
            if (mesh.Data.BindPoses.empty()) {
                mesh.Data.BoneWeights.clear();
            }
        }
        for (const auto& animation : _gltf.animations) {
            _model.Clips.push_back(ReadClip(animation));
        }
        return std::move(_model);
    }

private:
    // Turns `rows` groups of `columns` components into floats, whatever their stored type. Unknown
    // component types have a size of -1 and doubles one of 8, so both are refused.
    Table ReadView(int viewIndex, std::size_t offset, std::size_t rows, std::size_t columns, int type,
                   bool normalized) const {
        const int componentSize = tinygltf::GetComponentSizeInBytes(type);
        Require(componentSize > 0 && componentSize <= 4 && rows <= MaxElements, "unsupported data");
        Table table{rows, columns, std::vector<float>(rows * columns)};
        // No view means zeros, which a sparse accessor may then overwrite. Leaving on zero rows
        // also keeps `rows - 1` below from wrapping.
        if (viewIndex < 0 || rows == 0) {
            return table;
        }

        const auto& view = Element(_gltf.bufferViews, viewIndex);
        const auto& buffer = Element(_gltf.buffers, view.buffer).data;
        const std::size_t rowSize = columns * componentSize;
        const std::size_t stride = view.byteStride ? view.byteStride : rowSize;
        // The last row needs only its own bytes, not a full stride: 10 rows of three floats at
        // stride 32 take 32 * 9 + 12 = 300 bytes. The limits on each term come first, so that the
        // sum cannot wrap.
        Require(view.byteOffset <= buffer.size() && offset <= buffer.size() && stride <= 256 &&
                    view.byteOffset + offset + stride * (rows - 1) + rowSize <= buffer.size(),
                "data lies outside its buffer");
        const unsigned char* start = buffer.data() + view.byteOffset + offset;
        for (std::size_t i = 0; i < table.values.size(); ++i) {
            // With three float columns and stride 32, value 7 is row 2, column 1, at byte 2 * 32 +
            // 4 = 68.
            table.values[i] =
                LoadComponent(start + i / columns * stride + i % columns * componentSize, type, normalized);
        }
        Require(std::ranges::all_of(table.values, [](float v) { return std::isfinite(v); }), "a number is not finite");
        return table;
    }

    // `minColumns` is a lower bound: extra columns stay in the table, so callers must step by its
    // `columns`, as with colors of three or four.
    Table ReadTable(int index, int minColumns) const {
        const auto& accessor = Element(_gltf.accessors, index);
        const int columns = tinygltf::GetNumComponentsInType(accessor.type);
        Require(columns >= minColumns, "data has the wrong type");
        Table table = ReadView(accessor.bufferView, accessor.byteOffset, accessor.count, columns,
                               accessor.componentType, accessor.normalized);
        // A sparse accessor replaces single rows of its base. Indices {4, 9} put the first value
        // row into row 4 and the second into row 9; a repeated index keeps the last.
        if (const auto& sparse = accessor.sparse; sparse.isSparse) {
            const Table rows = ReadView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                        sparse.indices.componentType, false);
            const Table values = ReadView(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, columns,
                                          accessor.componentType, accessor.normalized);
            for (std::size_t i = 0; i < rows.rows; ++i) {
                std::copy_n(values[i], columns, &table.values[ToIndex(*rows[i], table.rows) * table.columns]);
            }
        }
        return table;
    }

    /// No rows when the attribute is absent; else one for each vertex.
    Table ReadAttribute(const std::map<std::string, int>& attributes, const char* name, int minColumns,
                        std::size_t vertexCount) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) {
            return {};
        }
        Table table = ReadTable(found->second, minColumns);
        Require(table.rows == vertexCount, "attributes differ in length");
        return table;
    }

    // Appends one primitive's vertices to those the mesh already has. Later steps find them by the
    // vertex count from before this call.
    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& data) const {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const Table positions = ReadTable(primitive.attributes.at("POSITION"), 3);
        Require(data.Vertices.size() + positions.rows <= MaxElements, "a mesh is too large");
        const Table normals = ReadAttribute(primitive.attributes, "NORMAL", 3, positions.rows);
        const Table uvs = ReadAttribute(primitive.attributes, "TEXCOORD_0", 2, positions.rows);
        const Table colors = ReadAttribute(primitive.attributes, "COLOR_0", 3, positions.rows);
        const Table joints = ReadAttribute(primitive.attributes, "JOINTS_0", 4, positions.rows);
        const Table weights = ReadAttribute(primitive.attributes, "WEIGHTS_0", 4, positions.rows);

        data.Vertices.reserve(data.Vertices.size() + positions.rows);
        for (std::size_t i = 0; i < positions.rows; ++i) {
            Vertex& vertex = data.Vertices.emplace_back(Mirrored(positions[i]));
            if (normals.rows) {
                vertex.Normal = Mirrored(normals[i]);
            }
            if (uvs.rows) {
                // glTF measures v from the top of the picture, here it runs from the bottom: 0.25
                // becomes 0.75.
                vertex.Uv = {uvs[i][0], 1 - uvs[i][1]};
            }
            if (colors.rows) {
                // glTF vertex colors are linear, while these are stored as sRGB: 0.5 becomes about
                // 0.74. Alpha is not converted.
                const Vec3 rgb = glm::convertLinearToSRGB(glm::make_vec3(colors[i]));
                vertex.Color = Color32(Color{rgb.x, rgb.y, rgb.z, colors.columns > 3 ? colors[i][3] : 1});
            }
            if (joints.rows && weights.rows) {
                // Growing to the vertex count puts this vertex's entry last, and gives blank
                // entries to vertices of earlier primitives without a skin.
                data.BoneWeights.resize(data.Vertices.size());
                // Weights are scaled to add up to 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A sum
                // of zero leaves the entry blank rather than dividing by it.
                const float sum = std::accumulate(weights[i], weights[i] + 4, 0.0f);
                for (int k = 0; k < 4 && sum > 0; ++k) {
                    data.BoneWeights.back().Bones[k] = static_cast<std::uint16_t>(ToIndex(joints[i][k], 1 << 16));
                    data.BoneWeights.back().Weights[k] = weights[i][k] / sum;
                }
            }
        }
    }

    // Must run before the next primitive adds vertices, as `count` takes in everything from
    // `firstVertex` on.
    void ReadBlendShapes(const tinygltf::Primitive& primitive, std::uint32_t firstVertex, MeshData& data) const {
        const std::size_t count = data.Vertices.size() - firstVertex;
        // Primitives of a mesh share its shapes: with 2 targets in one and 3 in another the mesh
        // has 3, and the first adds nothing to the last.
        data.BlendShapes.resize(std::max(data.BlendShapes.size(), primitive.targets.size()));
        for (std::size_t shape = 0; shape < primitive.targets.size(); ++shape) {
            const Table positions = ReadAttribute(primitive.targets[shape], "POSITION", 3, count);
            const Table normals = ReadAttribute(primitive.targets[shape], "NORMAL", 3, count);
            for (std::uint32_t i = 0; i < positions.rows; ++i) {
                // Only vertices that move are kept, so a change of normal alone is dropped.
                // Mirroring may turn 0 into -0, which still compares equal.
                if (const Vec3 delta = Mirrored(positions[i]); delta != Vec3(0)) {
                    data.BlendShapes[shape].Deltas.push_back(
                        {firstVertex + i, delta, normals.rows ? Mirrored(normals[i]) : Vec3(0)});
                }
            }
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, std::uint32_t firstVertex, MeshData& data) const {
        const std::size_t vertexCount = data.Vertices.size() - firstVertex;
        const bool indexed = primitive.indices >= 0;
        const Table indices = indexed ? ReadTable(primitive.indices, 1) : Table{};
        // Rounds down to whole triangles: 8 indices give 6.
        const auto count = static_cast<std::uint32_t>((indexed ? indices.rows : vertexCount) / 3 * 3);
        data.SubMeshes.push_back({static_cast<std::uint32_t>(data.Indices.size()), count});
        for (std::uint32_t triangle = 0; triangle < count; triangle += 3) {
            for (const std::uint32_t i : {triangle, triangle + 2, triangle + 1}) { // glTF winds the other way
                // The file counts indices from the primitive's own first vertex. With
                // `firstVertex` 100, an unindexed triangle 0, 1, 2 becomes 100, 102, 101.
                data.Indices.push_back(firstVertex + (indexed ? ToIndex(*indices[i], vertexCount) : i));
            }
        }
    }

    Model::Geometry ReadMesh(const tinygltf::Mesh& mesh) const {
        Model::Geometry geometry{.Name = mesh.name};
        MeshData& data = geometry.Data;
        for (const auto& primitive : mesh.primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
            const auto firstVertex = static_cast<std::uint32_t>(data.Vertices.size());
            ReadVertices(primitive, data);
            ReadTriangles(primitive, firstVertex, data);
            ReadBlendShapes(primitive, firstVertex, data);
            // One entry for each primitive, in step with SubMeshes; empty when it names no
            // material.
            geometry.Materials.push_back(primitive.material < 0 ? ""
                                                                : Element(_gltf.materials, primitive.material).name);
        }
        // Vertices of unskinned primitives after the last skinned one have no entry yet; a skinned
        // mesh needs one for each vertex.
        if (!data.BoneWeights.empty()) {
            data.BoneWeights.resize(data.Vertices.size());
        }
        if (mesh.extras.Has("targetNames")) {
            const auto& names = mesh.extras.Get("targetNames");
            // The lists may differ in length: surplus names are ignored, and shapes beyond them
            // get none.
            for (std::size_t i = 0; i < std::min(names.ArrayLen(), data.BlendShapes.size()); ++i) {
                data.BlendShapes[i].Name = names.Get(static_cast<int>(i)).Get<std::string>();
            }
        }
        return geometry;
    }

    // Adds a node before its children, so a parent's number is lower than theirs.
    void ReadNode(int index, int parent, int depth) {
        const auto& source = Element(_gltf.nodes, index);
        // A node already numbered has two parents or lies on a cycle. Its number is set before the
        // children are read, so a cycle is caught on its first return.
        Require(_nodeIndex[index] < 0 && depth < MaxDepth, "the nodes do not form a tree");
        Require(source.matrix.empty(), "nodes must give translation, rotation and scale, not a matrix");
        _nodeIndex[index] = static_cast<int>(_model.Nodes.size());

        Model::Node node{.Name = source.name, .Parent = parent};
        if (const auto& t = source.translation; t.size() == 3) {
            node.Position = Vec3(-t[0], t[1], t[2]);
        }
        if (const auto& r = source.rotation; r.size() == 4) {
            // The file orders a quaternion x, y, z, w, the constructor w first. Mirroring x keeps
            // turns about x and reverses those about y and z: 90 degrees about y becomes -90.
            node.Rotation = glm::normalize(Quat(glm::dquat(r[3], r[0], -r[1], -r[2])));
        }
        if (const auto& s = source.scale; s.size() == 3) {
            node.Scale = Vec3(s[0], s[1], s[2]);
        }
        if (source.mesh >= 0) {
            // Called only for its range check, as ReadSkin and ReadChannel index with this number
            // later.
            Element(_model.Meshes, source.mesh);
            node.Mesh = source.mesh;
        }
        _model.Nodes.push_back(std::move(node));
        for (const int child : source.children) {
            ReadNode(child, _nodeIndex[index], depth + 1);
        }
    }

    int NodeOf(int gltfNode) const {
        const int node = Element(_nodeIndex, gltfNode);
        Require(node >= 0, "a node outside the scene is used");
        return node;
    }

    // Bones go to the node and bind poses to its mesh, in the same joint order, which the
    // vertices' bone numbers index. A skin without inverse bind matrices is refused.
    void ReadSkin(const tinygltf::Skin& skin, Model::Node& node) {
        const Table poses = ReadTable(skin.inverseBindMatrices, 16);
        Require(poses.rows == skin.joints.size(), "joints and bind poses differ in number");
        Mat4 mirror(1);
        mirror[0][0] = -1;

        MeshData& data = _model.Meshes[node.Mesh].Data;
        data.BindPoses.clear();
        for (std::size_t i = 0; i < poses.rows; ++i) {
            node.Bones.push_back(NodeOf(skin.joints[i]));
            // The mirror is its own inverse, so this expresses the same transform in mirrored
            // space: a shift of (5, 0, 0) becomes (-5, 0, 0).
            data.BindPoses.push_back(mirror * glm::make_mat4(poses[i]) * mirror);
        }
        for (const BoneWeights& vertex : data.BoneWeights) {
            Require(std::ranges::max(vertex.Bones) < poses.rows, "a vertex uses a joint that its skin lacks");
        }
    }

    Model::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) const {
        using enum Model::Channel::Target;
        Model::Channel channel{.Node = NodeOf(source.target_node), .Stepped = sampler.interpolation == "STEP"};
        // Its length also tells how many numbers a key has.
        std::vector<float> signs; // what mirroring x does to each number of a key
        if (source.target_path == "translation") {
            channel.Property = Position;
            signs = {-1, 1, 1};
        } else if (source.target_path == "rotation") {
            channel.Property = Rotation;
            signs = {1, -1, -1, 1};
        } else if (source.target_path == "scale") {
            channel.Property = Scale;
            signs = {1, 1, 1};
        } else {
            channel.Property = BlendShapeWeights;
            // A weights key holds one number for each blend shape of the node's mesh, and
            // mirroring leaves them alone.
            signs.assign(Element(_model.Meshes, _model.Nodes[channel.Node].Mesh).Data.BlendShapes.size(), 1);
        }

        channel.Times = ReadTable(sampler.input, 1).values;
        // Flattened, so that vectors and lists of single weights pass the same check by total
        // count.
        const std::vector<float> output = ReadTable(sampler.output, 1).values;
        // A spline key is (in tangent, value, out tangent); only the value is kept.
        const std::size_t parts = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Ten translation keys need 10 * 3 = 30 numbers, or 90 as a spline. Equal times are
        // allowed, falling ones are not.
        Require(!output.empty() && output.size() == channel.Times.size() * signs.size() * parts &&
                    std::ranges::is_sorted(channel.Times),
                "a clip's keys are inconsistent");
        for (std::size_t key = 0; key < channel.Times.size(); ++key) {
            for (std::size_t i = 0; i < signs.size(); ++i) {
                // `parts / 2` is 0 for plain keys and 1, the middle part, for splines. For
                // translation, key 2 starts at 2 * 3 = 6, or as a spline at (2 * 3 + 1) * 3 = 21.
                channel.Values.push_back(output[(key * parts + parts / 2) * signs.size() + i] * signs[i]);
            }
        }
        return channel;
    }

    Model::Clip ReadClip(const tinygltf::Animation& animation) const {
        Model::Clip clip{.Name = animation.name};
        for (const auto& channel : animation.channels) {
            // A channel's sampler number counts within its own animation, and several channels may
            // share one.
            clip.Channels.push_back(ReadChannel(channel, Element(animation.samplers, channel.sampler)));
        }
        return clip;
    }

    tinygltf::Model _gltf;
    std::vector<int> _nodeIndex; ///< From the file's node numbers to the model's.
    Model _model;
};

} // namespace

// Builds the path from the root down, such as Hips/Spine/Head, by recursing through the parents.
// `node` must be a valid index, and it ends because a parent chain leads to a negative Parent.
std::string Model::PathOf(int node) const {
    const Node& self = Nodes[node];
    return self.Parent < 0 ? self.Name : PathOf(self.Parent) + '/' + self.Name;
}

Model ReadGlb(std::span<const std::byte> file) {
    return Reader(file).Read();
}

} // namespace VORN
