#pragma once

#include "core/DateTime.h"
#include "foundation/storage/Convert.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The file system as a dependency that a test can replace. Errors are std::filesystem::filesystem_error. Listings
// are sorted by path, and their patterns take "*" and "?".

namespace VORN {

enum class FileMode { CreateNew, Create, Open, OpenOrCreate, Truncate, Append };
enum class FileAccess { Read, Write, ReadWrite };
enum class SearchOption { TopDirectoryOnly, AllDirectories };

using FileStream = std::shared_ptr<std::iostream>;

/// The times of a file or a directory. Setters take a time of any kind. Linux keeps no creation time that can be
/// set, so that one stands for the last write.
class IFileTimes {
public:
    virtual ~IFileTimes() = default;

    virtual DateTime GetLastAccessTimeUtc(const std::string& path) const = 0;
    virtual DateTime GetLastWriteTimeUtc(const std::string& path) const = 0;
    virtual void SetLastAccessTime(const std::string& path, DateTime time) = 0;
    virtual void SetLastWriteTime(const std::string& path, DateTime time) = 0;

    DateTime GetCreationTimeUtc(const std::string& path) const { return GetLastWriteTimeUtc(path); }
    DateTime GetCreationTime(const std::string& path) const { return GetCreationTimeUtc(path).ToLocalTime(); }
    DateTime GetLastAccessTime(const std::string& path) const { return GetLastAccessTimeUtc(path).ToLocalTime(); }
    DateTime GetLastWriteTime(const std::string& path) const { return GetLastWriteTimeUtc(path).ToLocalTime(); }
    void SetCreationTime(const std::string& path, DateTime time) { SetLastWriteTime(path, time); }
};

class IDirectoryInfo;

/// A file or a directory, by path. It holds no facts of its own, so it never goes stale.
class IFileSystemInfo {
public:
    virtual ~IFileSystemInfo() = default;

    virtual std::string FullName() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Extension() const = 0; ///< With its dot.
    virtual bool Exists() const = 0;
    virtual DateTime LastAccessTimeUtc() const = 0;
    virtual DateTime LastWriteTimeUtc() const = 0;
    virtual void SetLastAccessTime(DateTime time) = 0;
    virtual void SetLastWriteTime(DateTime time) = 0;
    virtual void MoveTo(const std::string& destination) = 0;
    /// A directory must be empty.
    virtual void Delete() = 0;

    DateTime CreationTimeUtc() const { return LastWriteTimeUtc(); }
    DateTime CreationTime() const { return CreationTimeUtc().ToLocalTime(); }
    DateTime LastAccessTime() const { return LastAccessTimeUtc().ToLocalTime(); }
    DateTime LastWriteTime() const { return LastWriteTimeUtc().ToLocalTime(); }
};

class IFileInfo : public virtual IFileSystemInfo {
public:
    virtual int64_t Length() const = 0;
    virtual std::string DirectoryName() const = 0;
    virtual std::shared_ptr<IDirectoryInfo> Directory() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual FileStream Open(FileMode mode, FileAccess access = FileAccess::ReadWrite) = 0;
    /// These give the destination.
    virtual std::shared_ptr<IFileInfo> CopyTo(const std::string& destination, bool overwrite = false) = 0;
    virtual std::shared_ptr<IFileInfo> Replace(const std::string& destination, const std::string& backup) = 0;
};

class IDirectoryInfo : public virtual IFileSystemInfo {
public:
    template <class T>
    using Entries = std::vector<std::shared_ptr<T>>;

    /// Null for the root.
    virtual std::shared_ptr<IDirectoryInfo> Parent() const = 0;
    virtual std::shared_ptr<IDirectoryInfo> Root() const = 0;
    virtual void Create() = 0;
    virtual std::shared_ptr<IDirectoryInfo> CreateSubdirectory(const std::string& path) = 0;
    using IFileSystemInfo::Delete;
    virtual void Delete(bool recursive) = 0;
    virtual Entries<IDirectoryInfo> GetDirectories(const std::string& pattern = "*",
                                                   SearchOption option = {}) const = 0;
    virtual Entries<IFileInfo> GetFiles(const std::string& pattern = "*", SearchOption option = {}) const = 0;
    virtual Entries<IFileSystemInfo> GetFileSystemInfos(const std::string& pattern = "*") const = 0;
};

class IFile : public virtual IFileTimes {
public:
    virtual std::shared_ptr<IFileInfo> GetInfo(const std::string& path) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual FileStream Open(const std::string& path, FileMode mode, FileAccess access = FileAccess::ReadWrite) = 0;
    virtual std::string ReadAllBytes(const std::string& path) const = 0;
    virtual void WriteAllBytes(const std::string& path, std::string_view bytes) = 0;
    virtual void AppendAllText(const std::string& path, std::string_view text, TextEncoding encoding = {}) = 0;
    virtual void Copy(const std::string& source, const std::string& destination, bool overwrite = false) = 0;
    /// Fails when the destination exists.
    virtual void Move(const std::string& source, const std::string& destination) = 0;
    /// Moves `source` over `destination`, whose old content goes to `backup` unless that is empty.
    virtual void Replace(const std::string& source, const std::string& destination, const std::string& backup) = 0;
    /// A missing file is no error.
    virtual void Delete(const std::string& path) = 0;

    FileStream Create(const std::string& path) { return Open(path, FileMode::Create); }
    FileStream OpenRead(const std::string& path) { return Open(path, FileMode::Open, FileAccess::Read); }
    FileStream OpenWrite(const std::string& path) { return Open(path, FileMode::OpenOrCreate, FileAccess::Write); }
    FileStream AppendText(const std::string& path) { return Open(path, FileMode::Append, FileAccess::Write); }

    std::string ReadAllText(const std::string& path, TextEncoding encoding = {}) const;
    std::vector<std::string> ReadAllLines(const std::string& path, TextEncoding encoding = {}) const;
    void WriteAllText(const std::string& path, std::string_view text, TextEncoding encoding = {});
    void WriteAllLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding = {});
};

class IDirectory : public virtual IFileTimes {
public:
    using Listing = std::vector<std::string>;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::shared_ptr<IDirectoryInfo> CreateDirectory(const std::string& path) = 0;
    virtual void Delete(const std::string& path, bool recursive = false) = 0;
    /// Fails when the destination exists.
    virtual void Move(const std::string& source, const std::string& destination) = 0;
    virtual Listing GetDirectories(const std::string& path, const std::string& pattern = "*",
                                   SearchOption option = {}) const = 0;
    virtual Listing GetFiles(const std::string& path, const std::string& pattern = "*",
                             SearchOption option = {}) const = 0;
    virtual Listing GetFileSystemEntries(const std::string& path, const std::string& pattern = "*") const = 0;
    /// Null for the root.
    virtual std::shared_ptr<IDirectoryInfo> GetParent(const std::string& path) const = 0;
    virtual std::string GetDirectoryRoot(const std::string& path) const = 0;
    virtual Listing GetLogicalDrives() const = 0;
    virtual std::string GetCurrentDirectory() const = 0;
    virtual void SetCurrentDirectory(const std::string& path) = 0;
};

/// The real files and directories; their operations are reached through the interfaces only.
struct SystemFile {
    static IFile& GetWrapper();
};

struct SystemDirectory {
    static IDirectory& GetWrapper();
};

} // namespace VORN
