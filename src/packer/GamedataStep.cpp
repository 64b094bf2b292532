#include "core/Digest.h"
#include "core/Text.h"
#include "packer/Packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Each assets/gamedata/<name>.json is one object of the built-in game-data set. Objects and the set's manifest are
// named by the SHA-1 of their bytes, and client/manifest.json gets the set's key in place of "${gamedata}".

namespace VORN {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json ReadJson(const Packer& packer, const fs::path& file, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw AssetException(fmt::format("{}: {}", packer.SourceName(file), error.what()));
    }
}

/// A local mail is kept as read by its "id", so a key of "entries" that differs from it is most likely a slip.
void WarnOfMailKeys(const Packer& packer, const fs::path& file, const Json& section) {
    if (ToLower(file.stem().string()) != "mailbox" || !section.contains("entries") || !section["entries"].is_object())
        return;
    for (const auto& [key, entry] : section["entries"].items())
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string() && entry["id"] != key)
            fmt::print(stderr, "{}: warning: the mail \"{}\" has the id \"{}\", by which it is kept as read\n",
                       packer.SourceName(file), key, entry["id"].get<std::string>());
}

void PackGamedata(Packer& packer, const fs::path& folder) {
    const fs::path clientFile = folder / "client" / "manifest.json";
    if (!fs::exists(clientFile))
        return;
    const std::string client = Replace(Packer::Read(clientFile), "${version}", TARNOX_VERSION);
    const Json release = ReadJson(packer, clientFile, client);

    Json objects = Json::object();
    for (const fs::path& file : Packer::FilesIn(folder)) {
        if (file.parent_path() != folder || file.extension() != ".json")
            continue;
        const Json section = ReadJson(packer, file, Packer::Read(file));
        WarnOfMailKeys(packer, file, section);
        const std::string bytes = section.dump();
        const std::string filename = ToLower(file.filename().string());
        objects[file.stem()] = {{"filename", filename}, {"key", ToHex(Sha1(bytes))}};
        packer.Write("builtin/vantor/gamedata/" + filename, bytes);
    }

    const std::string manifest =
        Json{{"game", release.at("game")}, {"version", release.at("version")}, {"objects", objects}}.dump();
    packer.Write("builtin/vantor/gamedata/manifest.json", manifest);
    packer.Write("builtin/vantor/client/manifest.json", Replace(client, "${gamedata}", ToHex(Sha1(manifest))));
}

const PackStep step("gamedata", &PackGamedata);

} // namespace
} // namespace VORN
