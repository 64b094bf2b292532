/*
 * Keeps the map of builds to content tags in memory, reading it on first use and writing it back
 * after a tag is added.
 */
#include "content/assets/BuildContentVersionService.h"

#include <nlohmann/json.hpp>

namespace VORN::AssetCatalogs {

Task<> BuildContentVersionService::Initialize(CancellationToken ctx) {
    _buildContentVersionData = co_await _buildContentVersionReadWriter.ReadBuildContentVersionData(ctx);
    // Set only after the read has ended, so a read that throws is tried again by the next call.
    _initialized = true;
}

Task<std::string> BuildContentVersionService::GetBuildContentTag(std::string buildId, CancellationToken ctx) {
    if (!_initialized)
        co_await Initialize(ctx);
    // `find` rather than `[]`, which would add an empty entry that the next write would store.
    const auto found = _buildContentVersionData.find(buildId);
    co_return found != _buildContentVersionData.end() ? found->second : "";
}

// The strings are taken by value because they are still needed after the first `co_await`, when a
// caller's own might be gone.
Task<> BuildContentVersionService::AddBuildContentTag(std::string buildId, std::string tag, CancellationToken ctx) {
    if (!_initialized)
        co_await Initialize(ctx);
    _buildContentVersionData[buildId] = std::move(tag);
    co_await _buildContentVersionReadWriter.WriteBuildContentVersionData(_buildContentVersionData, ctx);
}

} // namespace VORN::AssetCatalogs
