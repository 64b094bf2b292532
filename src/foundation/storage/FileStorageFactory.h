#pragma once

#include <string>
#include <vector>

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "foundation/storage/IStorage.h"

namespace VORN {

/// Makes storages below one root folder.
class FileStorageFactory {
public:
    FileStorageFactory(Log logger, std::string path) : _logger(std::move(logger)), _root(std::move(path)) {}
    virtual ~FileStorageFactory() = default;

    /// Creates nothing on disk.
    virtual Shared<IStorage> Create(std::vector<std::string> paths) const;

private:
    Log _logger;
    std::string _root;
};

} // namespace VORN
