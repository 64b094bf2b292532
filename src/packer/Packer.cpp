/*
 * Walks the assets, turns each file into its output form, then hands the folders that have a
 * registered step to that step. What is put in the output is noted in _written and what is listed
 * goes into _catalog; the catalog is written after both passes, and output files not noted are
 * deleted last. Two tests save work: conversions compare a time stamp copied from the source,
 * while Write compares bytes. An exception ends the run before anything is deleted.
 */
#include "packer/Packer.h"

#include "engine/assets/AssetFile.h"
#include "engine/render/import/ModelFile.h"
#include "packer/BlockEncoder.h"
#include "packer/ClipKeys.h"
#include "packer/Yaml.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace VORN {
namespace fs = std::filesystem;
namespace {

// The map lives inside the function because PackStep objects in other source files register during
// static initialisation, whose order between files is not fixed; the first call creates it.
std::map<std::string, PackStep::Function>& Steps() {
    static std::map<std::string, PackStep::Function> steps;
    return steps;
}

} // namespace

PackStep::PackStep(std::string folder, Function function) {
    Steps().emplace(std::move(folder), function);
}

Packer::Packer(fs::path assets, fs::path output) : _assets(std::move(assets)), _output(std::move(output)) {}

void Packer::Run() {
    for (const fs::path& file : FilesIn(_assets)) {
        const fs::path relative = file.lexically_relative(_assets);
        // A file directly in the assets folder has its own name here, so it is packed like one in
        // a folder without a step.
        const std::string top = *relative.begin();
        if (top == "builtin")
            Copy(file, relative);
        else if (!Steps().contains(top) && file.filename() != "import.yaml" && file.extension() != ".md")
            PackFile(file);
    }
    // Steps run in order of folder name, and also when their folder does not exist, so each must
    // cope with that.
    for (const auto& [folder, step] : Steps())
        step(*this, _assets / folder);

    // Built only now because steps can list assets too. The map orders entries by id, so the bytes
    // do not depend on the order of packing.
    DataNode catalog{DataNode::Form::Map};
    for (const auto& [id, entry] : _catalog)
        catalog.Items.push_back(entry);
    Write("catalog", catalog.Pack());

    // Paths are compared as spelled, so _written must hold them as _output joined with the
    // relative path, which is how FilesIn gives them back.
    for (const fs::path& file : FilesIn(_output)) {
        if (!_written.contains(file))
            fs::remove(file);
    }
}

std::vector<fs::path> Packer::FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the first error, and which of two
    // files with one id is blamed, the same on each run.
    std::ranges::sort(files);
    return files;
}

std::string Packer::Read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetException(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string Packer::SourceName(const fs::path& file) const {
    return "assets" / file.lexically_relative(_assets);
}

void Packer::Write(const std::string& outputPath, std::string_view bytes) {
    const fs::path path = _output / outputPath;
    // Noted before the comparison, since an unchanged file must also survive the removal in Run.
    _written.insert(path);
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && Read(path) == bytes)
        return;
    fs::create_directories(path.parent_path());
    // Flushing brings a failure of buffered output to light while the stream's state is still
    // being tested.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw AssetException(fmt::format("{}: cannot be written", path.string()));
}

void Packer::AddBytes(const std::string& name, std::string_view bytes, const fs::path& source) {
    const std::string outputPath = "made/" + AssetFile::IdOf(name);
    List(name, ".bytes", source, outputPath);
    Write(outputPath, bytes);
}

bool Packer::IsCurrent(const fs::path& file, const std::string& outputPath) const {
    std::error_code missing;
    // A missing output yields the smallest file time instead of throwing, so it counts as out of
    // date. Testing for equality, not for newer, also catches a source replaced by an older copy.
    return fs::last_write_time(_output / outputPath, missing) == fs::last_write_time(file);
}

void Packer::Copy(const fs::path& file, const std::string& outputPath) {
    _written.insert(_output / outputPath);
    if (IsCurrent(file, outputPath))
        return;
    Write(outputPath, Read(file));
    // Stamped last, so a copy that broke off midway does not pass for current on the next run.
    fs::last_write_time(_output / outputPath, fs::last_write_time(file));
}

void Packer::PackFile(const fs::path& file) {
    const std::string source = SourceName(file);
    const AssetFile asset = [&] {
        try {
            return AssetFile(file.filename().string());
        } catch (const AssetException& error) {
            throw AssetException(fmt::format("{}: {}", source, error.what()));
        }
    }();

    // A packed file has its source's path and time stamp, which is how it is known to be current.
    // A model keeps its path, which the developers' tools read ids from, and holds the converted form.
    if (asset.Kind == ".glb") {
        ConvertModel(file, source);
        return List(asset.Name, asset.Kind, file, source);
    }
    if (asset.Kind == ".png" && ImportSettings(file, AssetFile::IdOf(asset.Name))["blocks"].Text == "true") {
        const std::string packed = source + ".blocks";
        // Mipmaps are made unless the setting is exactly "false", whereas blocks need exactly
        // "true".
        EncodePicture(file, packed, ImportSettings(file, AssetFile::IdOf(asset.Name))["mipmaps"].Text != "false");
        return List(asset.Name, asset.Kind, file, packed);
    }
    if (!asset.IsAuthored) {
        Copy(file, source);
        return List(asset.Name, asset.Kind, file, source);
    }
    const std::string packed = source + ".bin";
    _written.insert(_output / packed);
    if (!IsCurrent(file, packed)) {
        Write(packed, ParseYaml(Read(file), source).Pack());
        fs::last_write_time(_output / packed, fs::last_write_time(file));
    }
    if (!asset.IsSet)
        return List(asset.Name, asset.Kind, file, packed);

    // Read back from the output, so the members are listed and written even when the set itself
    // was current. A definition "b" in "assets/a.yaml" becomes "assets/a.yaml.bin.b"; the set gets
    // no catalog entry of its own.
    const DataNode set = DataNode::Unpack(Read(_output / packed));
    for (const DataNode& definition : set.Items) {
        const std::string member = fmt::format("{}.{}", packed, definition.Key);
        List(definition.Key, asset.Kind, file, member);
        Write(member, definition.Pack());
    }
}

void Packer::ConvertModel(const fs::path& file, const std::string& outputPath) {
    _written.insert(_output / outputPath);
    if (IsCurrent(file, outputPath)) {
        // A matching stamp only shows that the source is unchanged; the head tells whether the
        // output is in the present format. A shorter file leaves the remaining bytes zero.
        std::array<char, 8> head{};
        std::ifstream(_output / outputPath, std::ios::binary).read(head.data(), head.size());
        if (IsCurrentModelFile(std::as_bytes(std::span(head))))
            return;
    }
    const std::string bytes = Read(file);
    try {
        Model model = ReadGlb(std::as_bytes(std::span(bytes)));
        ThinKeys(model);
        Write(outputPath, WriteModel(model));
    } catch (const Exception& error) {
        throw AssetException(fmt::format("{}: {}", SourceName(file), error.what()));
    }
    fs::last_write_time(_output / outputPath, fs::last_write_time(file));
}

void Packer::EncodePicture(const fs::path& file, const std::string& outputPath, bool mipmaps) {
    _written.insert(_output / outputPath);
    if (IsCurrent(file, outputPath)) {
        std::array<char, PictureBlocks::HeaderSize> head{};
        std::ifstream(_output / outputPath, std::ios::binary).read(head.data(), head.size());
        if (PictureBlocks::IsOne(std::as_bytes(std::span(head))))
            return;
    }
    const std::string bytes = Read(file);
    try {
        const std::vector<std::byte> blocks =
            EncodeBlocks(Bitmap::Decode(std::as_bytes(std::span(bytes))), mipmaps).Write();
        Write(outputPath, {reinterpret_cast<const char*>(blocks.data()), blocks.size()});
    } catch (const Exception& error) {
        throw AssetException(fmt::format("{}: {}", SourceName(file), error.what()));
    }
    fs::last_write_time(_output / outputPath, fs::last_write_time(file));
}

DataNode Packer::ImportSettings(const fs::path& file, const std::string& id) {
    const fs::path path = file.parent_path() / "import.yaml";
    // Settings are parsed once per folder. A folder without import.yaml keeps an empty node, so
    // the disk is not asked again.
    const auto [known, isNew] = _importSettings.try_emplace(path);
    if (isNew && fs::exists(path))
        known->second = ParseYaml(Read(path), SourceName(path));

    const auto& entries = known->second.Items;
    // Keys go through IdOf as asset names do, so both spellings meet in the same id.
    const auto found = std::ranges::find(entries, id, [](const DataNode& entry) { return AssetFile::IdOf(entry.Key); });
    DataNode settings = found == entries.end() ? DataNode() : *found;
    // The copy is renamed because List puts it into the catalog entry as the item "settings".
    settings.Key = "settings";
    return settings;
}

void Packer::List(const std::string& name, const std::string& kind, const fs::path& source,
                  const std::string& outputPath) {
    const std::string id = AssetFile::IdOf(name);
    DataNode entry{DataNode::Form::Map, 0, id};
    entry.Items = {DataNode::Scalar("name", name), DataNode::Scalar("kind", kind),
                   DataNode::Scalar("source", SourceName(source)), DataNode::Scalar("file", outputPath),
                   ImportSettings(source, id)};
    // On a doubled id the earlier entry stays, and its source is named in the error beside the new
    // one.
    if (const auto [other, isNew] = _catalog.emplace(id, std::move(entry)); !isNew) {
        throw AssetException(
            fmt::format("{}: the id '{}' is taken by {}", SourceName(source), id, other->second["source"].Text));
    }
}

} // namespace VORN
