#pragma once

#include "foundation/storage/IFileInfo.h"

#include <deque>
#include <iterator>

namespace VORN {

struct Type;

/// The matching files of a tree, breadth first. Each directory is listed only when the walk reaches it, and one that
/// cannot be listed is logged and passed over. Every begin() starts anew.
class FileWalk {
public:
    class Iterator {
    public:
        Iterator(std::string directory, std::string pattern);

        const std::string& operator*() const { return _files.front(); }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return _files.empty(); }

    private:
        void ListUntilAFileIsFound();

        std::string _pattern;
        std::deque<std::string> _directories;
        std::deque<std::string> _files;
    };

    Iterator begin() const { return {Directory, Pattern}; }
    std::default_sentinel_t end() const { return {}; }

    std::string Directory;
    std::string Pattern;
};

/// The system's separator is "/" and it has no other, so no path here needs its slashes fixed to match.
namespace FileUtility {

inline constexpr std::string_view LocalPathPrefix = "file://";

std::string ConvertToPathWithBackSlashes(std::string_view path);
std::string ConvertToPathWithForwardSlashes(std::string_view path);
inline std::string ConvertSlashesToSystemSeperatorChar(std::string_view path) {
    return std::string(path);
}

/// False for "http://", "https://" and "ftp://", in lower case only.
bool IsLocalPath(std::string_view path);
/// A rooted second part replaces the first.
std::string CombinePaths(const std::string& pathA, const std::string& pathB);

/// These two take the current directory for the folder that holds "Assets".
std::string ConvertAbsolutePathToAssetFolderRelativePath(const std::string& absolutePath);
std::string ConvertAssetFolderRelativePathToAbsolutePath(const std::string& assetFolderRelativePath);

inline FileWalk GetFiles(std::string directoryPath, std::string fileSearchPattern) {
    return {std::move(directoryPath), std::move(fileSearchPattern)};
}

/// Empty when the directory is missing.
std::vector<std::shared_ptr<IFileInfo>> GetAllFilesInDirectoryRecursive(const std::string& path);
/// Also when the two differ only in case, on a file system that ignores it.
void MoveDirectory(const std::string& path, const std::string& newPath);
/// Leaves out ".meta" files and overwrites nothing. Throws when the source is missing.
void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
/// Does nothing when the source is missing or the destination cannot be created.
void DirectoryCopySafe(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);

/// At any depth, in the registry's order.
std::vector<const Type*> GetAllDerivedTypes(const Type& type);

} // namespace FileUtility

namespace PathUtility {

/// A rooted part starts the path again.
std::string CombinePaths(const std::vector<std::string>& paths);

} // namespace PathUtility

/// For authoring tools only: in the game nothing is copied, and the answer is always false.
namespace CopyFolderUtility {

enum class CopyMode { OverwriteParentAndKeepChildren = 0, OverwriteParentAndChildren = 2 };

inline bool CopyFolder(const std::string& sourcePath, const std::string& destinationPath, CopyMode copyMode) {
    return false;
}

} // namespace CopyFolderUtility

namespace UriExtensions {

/// Appends path segments with one "/" at each joint.
std::string Append(std::string uri, const std::vector<std::string>& paths);

} // namespace UriExtensions
} // namespace VORN
