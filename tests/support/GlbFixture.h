/*
 * Builds a small binary glTF file in memory, and lets a test swap one piece of its JSON to get a
 * variant.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

/// One triangle on a node "Arm" under "Body", with a clip that moves the arm.
inline constexpr std::string_view TriangleGltf = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[1]}],
"nodes":[{"name":"Arm","mesh":0,"translation":[1,2,3],"rotation":[0,0.6,0,0.8]},{"name":"Body","children":[0]}],
"meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0,"COLOR_0":0},"material":0}]}],
"materials":[{"name":"paint"}],
"animations":[{"name":"wave","samplers":[{"input":1,"output":0}],
               "channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

/// The triangle as a binary glTF file, with `from` in its JSON replaced by `to`.
inline std::vector<std::byte> Glb(std::string_view from = {}, std::string_view to = {}) {
    std::string json(TriangleGltf);
    // `from` must occur in the JSON, or `replace` throws. The empty defaults match at position 0
    // and change nothing.
    json.replace(json.find(from), from.size(), to);
    // Chunks must end on a multiple of four bytes, so JSON is padded with spaces: 45 bytes become
    // 48.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Nine floats of positions fill 36 bytes, where the second accessor finds the three key times
    // 0, 1 and 2.
    const std::array<float, 12> data{0, 0, 0, 0.5f, 0, 0, 0, 1, 0, 0, 1, 2};
    const auto length = static_cast<uint32_t>(json.size());

    std::vector<std::byte> file;
    const auto append = [&](const auto& part) {
        std::ranges::copy(std::as_bytes(std::span(part)), back_inserter(file));
    };
    // The 76 bytes besides the JSON are the file header of 12, two chunk headers of 8 and the data
    // of 48.
    append(std::array<uint32_t, 5>{0x46546C67, 2, length + 76, length, 0x4E4F534A});
    append(json);
    append(std::array<uint32_t, 2>{48, 0x004E4942});
    append(data);
    return file;
}

} // namespace VORN
