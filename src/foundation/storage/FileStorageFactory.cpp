/*
 * The root goes in front of the given parts, so an empty list yields a storage for the root
 * itself.
 */
#include "foundation/storage/FileStorageFactory.h"

#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"
#include "foundation/storage/Paths.h"

namespace VORN {

Shared<IStorage> FileStorageFactory::Create(std::vector<std::string> paths) const {
    paths.insert(paths.begin(), _root);
    return New<FileStorage>(Paths::Join(paths), _logger);
}

} // namespace VORN
