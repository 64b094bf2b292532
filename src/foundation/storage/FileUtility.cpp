/*
 * Walks, moves and copies directory trees, and rewrites paths and URIs as strings. A FileWalk
 * iterator keeps one queue of directories still to list and one of files already found, and
 * refills the second from the first as it advances. Listings, existence checks and moves go
 * through the IDirectory wrapper, while making folders and copying files call std::filesystem
 * directly. The walk logs a listing error and goes on; the other functions that list let it reach
 * the caller.
 */
#include "foundation/storage/FileUtility.h"

#include "core/Exception.h"
#include "core/Guid.h"
#include "core/Instance.h"
#include "core/Text.h"
#include "core/Type.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/storage/IDirectory.h"
#include "foundation/storage/IFile.h"
#include "foundation/storage/SystemDirectory.h"
#include "foundation/storage/SystemFile.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace VORN {
namespace {

namespace fs = std::filesystem;

const Log& Logger() {
    return AppLegacyLoggers::Instance().Utilities;
}

IDirectory& Directories() {
    return SystemDirectory::GetWrapper();
}

// `list` is a callable so that the listing runs inside the try. It is complete before its first
// path is moved, so a failed listing leaves `paths` as it was.
template <class List>
void AppendOrLog(std::deque<std::string>& paths, List list) {
    try {
        std::ranges::move(list(), std::back_inserter(paths));
    } catch (const fs::filesystem_error& error) {
        Logger().ErrorFormat("{0}", error);
    }
}

} // namespace

FileWalk::Iterator::Iterator(std::string directory, std::string pattern)
    : _pattern(std::move(pattern)), _directories{std::move(directory)} {
    ListUntilAFileIsFound();
}

// Must not be called at the end of the walk, where there is no file to pop.
FileWalk::Iterator& FileWalk::Iterator::operator++() {
    _files.pop_front();
    ListUntilAFileIsFound();
    return *this;
}

void FileWalk::Iterator::ListUntilAFileIsFound() {
    // Subdirectories join the back of the queue while their parent is still at the front, and the
    // parent is popped after both listings. With a and b under root, the queue goes from {root} to
    // {root, a, b} to {a, b}. The two listings fail separately, so files can still be found when
    // the subdirectories cannot.
    for (; _files.empty() && !_directories.empty(); _directories.pop_front()) {
        const std::string directory = _directories.front();
        AppendOrLog(_directories, [&] { return Directories().GetDirectories(directory); });
        AppendOrLog(_files, [&] { return Directories().GetFiles(directory, _pattern); });
    }
}

namespace FileUtility {

std::string ConvertToPathWithBackSlashes(std::string_view path) {
    return Replace(path, "/", "\\");
}

std::string ConvertToPathWithForwardSlashes(std::string_view path) {
    return Replace(path, "\\", "/");
}

bool IsLocalPath(std::string_view path) {
    // Backslashes are turned first, so an address written with "http:\\" counts as remote too.
    const std::string address = ConvertToPathWithForwardSlashes(path);
    return !address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with("ftp://");
}

std::string CombinePaths(const std::string& pathA, const std::string& pathB) {
    // Joining an empty part would add a trailing slash: "a" with "" would give "a/".
    return pathB.empty() ? pathA : (fs::path(pathA) / pathB).native();
}

std::string ConvertAbsolutePathToAssetFolderRelativePath(const std::string& absolutePath) {
    if (absolutePath.empty()) {
        return {};
    }
    if (!fs::path(absolutePath).is_absolute()) {
        Logger().WarningFormat("The parsed in path '{0}' is not rooted, a rooted path is expected for this convertion.",
                               absolutePath);
    }
    // After the warning, a path that is not rooted is resolved against the current directory. With
    // "/game" as that directory, "/game/Assets/x/../a.txt" becomes "Assets/a.txt". A path outside
    // it comes out with leading "..".
    return fs::absolute(absolutePath).lexically_normal().lexically_relative(fs::current_path());
}

std::string ConvertAssetFolderRelativePathToAbsolutePath(const std::string& assetFolderRelativePath) {
    const std::string& path = assetFolderRelativePath;
    if (path.empty()) {
        return {};
    }
    if (fs::path(path).is_absolute()) {
        Logger().WarningFormat("The parsed in path '{0}' is already rooted.", path);
    } else if (!path.starts_with("Assets")) {
        Logger().WarningFormat(
            "The parsed in path '{0}' does not start with 'Assets' which is expected for this path convertion.", path);
    }
    // A rooted path comes back unchanged after its warning, because it replaces the current
    // directory in the join.
    return CombinePaths(fs::current_path(), path);
}

std::vector<std::shared_ptr<IFileInfo>> GetAllFilesInDirectoryRecursive(const std::string& path) {
    std::vector<std::shared_ptr<IFileInfo>> files;
    if (Directories().Exists(path)) {
        for (const std::string& file : Directories().GetFiles(path, "*", SearchOption::AllDirectories)) {
            files.push_back(SystemFile::GetWrapper().GetInfo(file));
        }
    }
    return files;
}

void MoveDirectory(const std::string& path, const std::string& newPath) {
    // A move fails when its destination exists, and where case is ignored a new spelling of the
    // same name already does. Such a rename takes two moves, by way of a unique name.
    if (!EqualsIgnoreCase(path, newPath)) {
        return Directories().Move(path, newPath);
    }
    // Beside the source, since the temporary folder may be on another file system.
    const std::string detour = TrimEnd(path, "/") + "." + Guid::NewGuid().ToCompactString();
    Directories().Move(path, detour);
    try {
        Directories().Move(detour, newPath);
    } catch (...) {
        // Gives the directory its old name back before the error goes on to the caller.
        Directories().Move(detour, path);
        throw;
    }
}

void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    if (!Directories().Exists(sourceDirName)) {
        throw IOException("Source directory does not exist or could not be found: " + sourceDirName);
    }
    // Listed first, as the destination may be inside the source.
    const auto subdirectories = copySubDirs ? Directories().GetDirectories(sourceDirName) : IDirectory::Listing();
    fs::create_directories(destDirName);
    for (const fs::path file : Directories().GetFiles(sourceDirName)) {
        if (SystemFile::GetWrapper().GetInfo(file)->Extension() != ".meta") {
            // Without options, copy_file throws when the target exists. That ends the whole copy,
            // and the files copied before it stay.
            fs::copy_file(file, destDirName / file.filename());
        }
    }
    for (const fs::path subdirectory : subdirectories) {
        DirectoryCopy(subdirectory, destDirName / subdirectory.filename(), true);
    }
}

void DirectoryCopySafe(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    if (!Directories().Exists(sourceDirName)) {
        return;
    }
    std::error_code error;
    // A destination that is made only to see whether it can be must not be there when the source is listed.
    if (fs::create_directories(destDirName, error)) {
        // True means that the call made the folder, so one that was there before is not removed.
        fs::remove(destDirName);
    }
    if (!error) {
        // Errors from the copy itself still reach the caller.
        DirectoryCopy(sourceDirName, destDirName, copySubDirs);
    }
}

std::vector<const Type*> GetAllDerivedTypes(const Type& type) {
    std::vector<const Type*> derived;
    // `type` is left out by address.
    std::ranges::copy_if(TypeRegistry::All(), std::back_inserter(derived),
                         [&](const Type* candidate) { return candidate != &type && candidate->IsA(type); });
    return derived;
}

} // namespace FileUtility

std::string PathUtility::CombinePaths(const std::vector<std::string>& paths) {
    // Folds from the left, starting with an empty path: {"a", "", "b"} gives "a/b", and {"a",
    // "/b", "c"} gives "/b/c".
    return std::accumulate(paths.begin(), paths.end(), std::string(), FileUtility::CombinePaths);
}

std::string UriExtensions::Append(std::string uri, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // "base/" with {"/a/", "b"} becomes "base/a/" and then "base/a/b". A slash at the end of
        // the last segment stays.
        uri = Format("{0}/{1}", TrimEnd(uri, "/"), TrimStart(path, "/"));
    }
    return uri;
}

} // namespace VORN
