#pragma once

#include <string>

namespace VORN {

/// Storage folders below one parent. Every operation throws for a subdirectory that is not strictly below it.
class PersistentDataPathUtility {
public:
    /// Below the player's data folder.
    PersistentDataPathUtility();
    explicit PersistentDataPathUtility(std::string fullPath) : ParentPath(std::move(fullPath)) {}

    std::string GetStorageLocationDirectory(const std::string& subdirectory) const;
    /// Creates the folder and gives the path of the file in it.
    std::string CreateStorageLocation(const std::string& subdirectory, const std::string& filename) const;
    /// Deletes the folder with all that it holds; false when there was none.
    bool DeleteStorageLocation(const std::string& subdirectory) const;

    const std::string ParentPath;
};

} // namespace VORN
