#pragma once

#include "content/assets/Catalogs.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN {
class IStorage;
} // namespace VORN

namespace VORN::AssetCatalogs {

/// The file that maps each build that ever ran here to the content tag that its catalogs were brought to.
class BuildContentVersionReadWriter {
public:
    BuildContentVersionReadWriter(Shared<IStorage> storage, Log log);
    /// In the player's data folder.
    explicit BuildContentVersionReadWriter(Log log);

    /// Empty when the file is missing or damaged.
    Task<TextMap> ReadBuildContentVersionData(CancellationToken ct) const;
    Task<> WriteBuildContentVersionData(const TextMap& data, CancellationToken ct) const;

private:
    Shared<IStorage> _storage;
    Log _logger;
};

} // namespace VORN::AssetCatalogs
