#pragma once

#include "engine/assets/DataNode.h"

#include <filesystem>
#include <map>
#include <set>

namespace VORN {

/// Packs the authored `assets/` tree into the folder that the game reads: YAML in binary form, models in the form that
/// the engine keeps them, pictures marked `blocks: true` in their `import.yaml` in blocks, other files as they are, and
/// a catalog by id. Only what changed is written, and what no longer has a source is removed. A top-level folder with a
/// `PackStep` is left to that step; `builtin/` is copied by path.
class Packer {
public:
    Packer(std::filesystem::path assets, std::filesystem::path output);

    /// Throws `AssetException` for the first broken file or doubled id.
    void Run();

    // For steps.
    /// The files under `folder`, sorted.
    static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
    static std::string Read(const std::filesystem::path& file);
    /// "assets/...", for messages.
    std::string SourceName(const std::filesystem::path& file) const;
    /// Writes a file of the output, such as "builtin/x.json", unless it already holds those bytes.
    void Write(const std::string& outputPath, std::string_view bytes);
    /// Adds an asset that a step made; `Assets::ReadBytes(name)` reads it.
    void AddBytes(const std::string& name, std::string_view bytes, const std::filesystem::path& source);

private:
    void PackFile(const std::filesystem::path& file);
    void Copy(const std::filesystem::path& file, const std::string& outputPath);
    void ConvertModel(const std::filesystem::path& file, const std::string& outputPath);
    /// A picture whose import settings ask for `blocks`, in the blocks that a device samples as they are.
    void EncodePicture(const std::filesystem::path& file, const std::string& outputPath, bool mipmaps);
    void List(const std::string& name, const std::string& kind, const std::filesystem::path& source,
              const std::string& outputPath);
    DataNode ImportSettings(const std::filesystem::path& file, const std::string& id);
    bool IsCurrent(const std::filesystem::path& file, const std::string& outputPath) const;

    std::filesystem::path _assets;
    std::filesystem::path _output;
    std::map<std::string, DataNode> _catalog;
    std::map<std::filesystem::path, DataNode> _importSettings;
    std::set<std::filesystem::path> _written;
};

/// Hands one top-level folder of `assets/` to a function, from that function's own source file:
/// `const PackStep step("texts", &PackTexts);`
struct PackStep {
    using Function = void (*)(Packer& packer, const std::filesystem::path& folder);
    PackStep(std::string folder, Function function);
};

} // namespace VORN
