/*
 * Loads and saves a text map as one JSON file, read whole and written whole through the given
 * storage.
 */
#include "content/assets/BuildContentVersionReadWriter.h"

#include "content/assets/AssetManager.h"
#include "content/assets/Catalogs.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"

#include <nlohmann/json.hpp>

namespace VORN::AssetCatalogs {
namespace {

// A different name here would make tags already stored look missing.
constexpr const char* ContentVersionFile = "AssetCatalogsContentVersions.json";
} // namespace

BuildContentVersionReadWriter::BuildContentVersionReadWriter(Shared<IStorage> storage, Log log)
    : _storage(std::move(storage)), _logger(std::move(log)) {}

// `log` is used twice and the order in which arguments are evaluated is not fixed, so neither use
// may move it.
BuildContentVersionReadWriter::BuildContentVersionReadWriter(Log log)
    : BuildContentVersionReadWriter(New<FileStorage>(Platform::Folders::Persistent(), log), log) {}

Task<TextMap> BuildContentVersionReadWriter::ReadBuildContentVersionData(CancellationToken ct) const {
    if (!_storage->Exists(ContentVersionFile))
        co_return {};
    const std::string json = Convert::ToString(co_await _storage->ReadStream(ContentVersionFile, ct));
    // Only the parsing is guarded: a storage error or a cancellation from the read above goes to
    // the caller instead of passing for an empty map.
    try {
        co_return AssetCatalogsJson::Deserialize(json);
    } catch (const FormatException& error) {
        _logger.Error("Error trying to read BuildContentVersionData file " + error.Message());
        co_return {};
    }
}

// No coroutine: `data` is turned into text before this returns, so the caller may change the map
// while the write is still running.
Task<> BuildContentVersionReadWriter::WriteBuildContentVersionData(const TextMap& data, CancellationToken ct) const {
    return _storage->WriteTransactional(ContentVersionFile, Convert::ToStream(AssetCatalogsJson::Serialize(data)), ct);
}

} // namespace VORN::AssetCatalogs
