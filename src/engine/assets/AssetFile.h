#pragma once

#include "engine/assets/DataNode.h"

#include <algorithm>
#include <cctype>

namespace VORN {

/// What a file's name says about it; the packer and the catalog agree through this.
struct AssetFile {
    std::string Name; ///< The id in its authored case.
    std::string Kind; ///< See `Assets::KindOf`.
    bool IsAuthored = false;
    bool IsSet = false; ///< "x.assets.yaml" and "x.templates.yaml" map several names to definitions.

    /// Models, pictures, sounds, videos and YAML go by the name before the first dot; others by their whole name.
    explicit AssetFile(std::string_view fileName) {
        const size_t dot = std::min(fileName.find('.'), fileName.size());
        Name = fileName.substr(0, dot);
        Kind = fileName.substr(dot);
        IsAuthored = Kind.ends_with(".yaml");
        if (IsAuthored) {
            Kind = Kind.size() > 5 ? Kind.substr(1, Kind.size() - 6) : "";
            IsSet = Kind == "assets" || Kind == "templates";
            if (IsSet)
                Kind.pop_back();
            if (Kind != "asset" && Kind != "template" && Kind != "scene" && Kind != "data")
                throw AssetException(
                    "the name must end in .asset(s).yaml, .template(s).yaml, .scene.yaml or .data.yaml");
        } else if (Kind != ".glb" && Kind != ".png" && Kind != ".ogg" && Kind != ".webm" && Kind != ".mp4") {
            Name = fileName;
        }
    }

    static std::string IdOf(std::string_view name) {
        std::string id(name);
        std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return id;
    }
};

} // namespace VORN
