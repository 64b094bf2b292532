/*
 * Turns caller-given names into paths below ParentPath, and creates or deletes the folders there.
 * StrictlyBelow checks each name before the disk is touched, and GetStorageLocationDirectory is
 * the step that creating and deleting share.
 */
#include "foundation/storage/PersistentDataPathUtility.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "foundation/storage/FileUtility.h"
#include "platform/Folders.h"

namespace VORN {
namespace {

namespace fs = std::filesystem;

/// Combines the two with forward slashes, unless the result would be `parent` itself or outside it.
std::string StrictlyBelow(const std::string& parent, const std::string& name, std::string_view complaint) {
    const fs::path relative = FileUtility::ConvertToPathWithForwardSlashes(name);
    // Normalizing resolves the dots by text alone: "saves/.." becomes ".", the parent itself, and
    // "a/../../b" becomes "../b", which is outside, so both are refused. "a/../b" becomes "b" and
    // passes.
    const fs::path normal = relative.lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "." || *normal.begin() == "..") {
        throw ArgumentException(Format(complaint, name));
    }
    return FileUtility::ConvertToPathWithForwardSlashes((parent / relative).native());
}

} // namespace

PersistentDataPathUtility::PersistentDataPathUtility() : ParentPath(Platform::Folders::Persistent()) {}

std::string PersistentDataPathUtility::GetStorageLocationDirectory(const std::string& subdirectory) const {
    return StrictlyBelow(ParentPath, subdirectory, "The subdirectory must be a relative path. value={0}");
}

std::string PersistentDataPathUtility::CreateStorageLocation(const std::string& subdirectory,
                                                             const std::string& filename) const {
    const std::string directory = GetStorageLocationDirectory(subdirectory);
    std::string path = StrictlyBelow(directory, filename, "The filename must exist. value={0}");
    // Comes after both checks, so a bad filename throws without leaving a new folder behind. A
    // folder that already exists is no error.
    fs::create_directories(directory);
    return path;
}

bool PersistentDataPathUtility::DeleteStorageLocation(const std::string& subdirectory) const {
    const std::string directory = GetStorageLocationDirectory(subdirectory);
    // remove_all would also delete a plain file of that name; the check leaves such a file alone
    // and gives false.
    return fs::is_directory(directory) && fs::remove_all(directory) > 0;
}

} // namespace VORN
