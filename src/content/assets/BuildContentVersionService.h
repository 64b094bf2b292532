#pragma once

#include "content/assets/BuildContentVersionReadWriter.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::AssetCatalogs {

/// Reads that file once, and writes it whole at each change. It must outlive its tasks.
class BuildContentVersionService {
public:
    explicit BuildContentVersionService(Log log) : _buildContentVersionReadWriter(std::move(log)) {}

    Task<> Initialize(CancellationToken ctx);
    /// Empty for none.
    Task<std::string> GetBuildContentTag(std::string buildId, CancellationToken ctx);
    Task<> AddBuildContentTag(std::string buildId, std::string tag, CancellationToken ctx);

private:
    BuildContentVersionReadWriter _buildContentVersionReadWriter;
    TextMap _buildContentVersionData;
    bool _initialized = false;
};

} // namespace VORN::AssetCatalogs
