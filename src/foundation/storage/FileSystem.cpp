/*
 * Implements the file and directory interfaces with std::filesystem and POSIX calls, and hands
 * them out through two wrappers that live for the whole process. The wrappers keep no state and
 * take a path with each call. The info objects hold one absolute path and forward most of their
 * work to the wrappers, which in turn create info objects for their results. Reading and setting
 * times is shared by both sides through SystemFileTimes. The existence tests turn an error into
 * false, while other operations report failures by throwing.
 */
#include "foundation/storage/IDirectory.h"
#include "foundation/storage/IFile.h"
#include "foundation/storage/SystemDirectory.h"
#include "foundation/storage/SystemFile.h"

#include "foundation/utilities/StringUtility.h"
#include "platform/Files.h"

#include <algorithm>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sys/stat.h>

namespace VORN {
namespace {

namespace fs = std::filesystem;
using std::string;

constexpr int64_t NanosecondsPerTick = 100;
// UTIME_OMIT makes utimensat leave that one time as it is, so either time can be set alone.
constexpr timespec KeepTime{0, UTIME_OMIT};

// For conditions found by a check, where no system call has set errno. It throws the type that
// std::filesystem itself throws.
[[noreturn]] void Fail(const char* action, const fs::path& path, std::errc error) {
    throw fs::filesystem_error(action, path, std::make_error_code(error));
}

fs::path FullPath(const string& path) {
    // Purely textual: ".." is resolved without following symbolic links. "/a/b/" keeps its last
    // slash here and so has no filename; its parent path is then "/a/b". For "/" the parent path
    // is "/" again.
    const fs::path full = fs::absolute(path).lexically_normal();
    return full.has_filename() ? full : full.parent_path();
}

void MoveWithoutOverwriting(const string& source, const string& destination) {
    // A POSIX rename silently replaces an existing file, so the destination is tested first.
    if (fs::exists(destination)) {
        Fail("cannot move to", destination, std::errc::file_exists);
    }
    fs::rename(source, destination);
}

// Virtual inheritance lets a class that also reaches IFileTimes through another virtual base share
// one copy of it, so that these overrides serve both.
class SystemFileTimes : public virtual IFileTimes {
public:
    DateTime GetLastAccessTimeUtc(const string& path) const override { return ToDateTime(Status(path).st_atim); }
    DateTime GetLastWriteTimeUtc(const string& path) const override { return ToDateTime(Status(path).st_mtim); }
    void SetLastAccessTime(const string& path, DateTime time) override { Set(path, ToTimespec(time), KeepTime); }
    void SetLastWriteTime(const string& path, DateTime time) override { Set(path, KeepTime, ToTimespec(time)); }

private:
    static DateTime ToDateTime(timespec time) {
        // 123456789 ns become 1234567 ticks; the last two digits are lost. The nanoseconds count
        // forward from the second, also for times before 1970.
        return DateTime::FromUnixSeconds(time.tv_sec).AddTicks(time.tv_nsec / NanosecondsPerTick);
    }

    static timespec ToTimespec(DateTime time) {
        // The remainder is taken before the multiplication: 1234567 ticks past the second become
        // 123456700 ns.
        return {time.ToUnixSeconds(), time.Ticks() % TimeSpan::TicksPerSecond * NanosecondsPerTick};
    }

    static struct stat Status(const string& path) {
        // The word struct is needed because the function stat has the same name. The call follows
        // symbolic links, so the times are those of the target.
        struct stat status{};
        if (stat(path.c_str(), &status) != 0) {
            Platform::ThrowFileError("cannot examine", path);
        }
        return status;
    }

    static void Set(const string& path, timespec access, timespec write) {
        // utimensat expects the access time first and the write time second.
        const timespec times[] = {access, write};
        if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
            Platform::ThrowFileError("cannot set the time of", path);
        }
    }
};

class SystemFileSystemInfo : public virtual IFileSystemInfo {
public:
    // Made absolute at once, so a later change of the current directory does not alter which entry
    // this object means.
    explicit SystemFileSystemInfo(const string& path) : _wrappedInfo(FullPath(path)) {}

    string FullName() const override { return _wrappedInfo; }
    string Name() const override { return _wrappedInfo.filename(); }
    string Extension() const override {
        const string name = Name();
        const size_t dot = name.rfind('.');
        // "a.tar.gz" gives ".gz" and "notes." gives nothing. Unlike with std::filesystem,
        // ".profile" gives ".profile".
        return dot == string::npos || dot + 1 == name.size() ? string() : name.substr(dot);
    }
    DateTime LastAccessTimeUtc() const override { return SystemFileTimes().GetLastAccessTimeUtc(_wrappedInfo); }
    DateTime LastWriteTimeUtc() const override { return SystemFileTimes().GetLastWriteTimeUtc(_wrappedInfo); }
    void SetLastAccessTime(DateTime time) override { SystemFileTimes().SetLastAccessTime(_wrappedInfo, time); }
    void SetLastWriteTime(DateTime time) override { SystemFileTimes().SetLastWriteTime(_wrappedInfo, time); }

    void Refresh() override {} // Every answer is read afresh.

    void MoveTo(const string& destination) override {
        MoveWithoutOverwriting(_wrappedInfo, destination);
        // Updated only after the move succeeded, so a failed one leaves the object at its old
        // path.
        _wrappedInfo = FullPath(destination);
    }

protected:
    static IFile& Files() { return SystemFile::GetWrapper(); }
    static IDirectory& Directories() { return SystemDirectory::GetWrapper(); }

    fs::path _wrappedInfo;
};

class SystemFileInfo final : public SystemFileSystemInfo, public IFileInfo {
public:
    using SystemFileSystemInfo::SystemFileSystemInfo;

    bool Exists() const override { return Files().Exists(_wrappedInfo); }
    void Delete() override { Files().Delete(_wrappedInfo); }
    int64_t Length() const override { return static_cast<int64_t>(fs::file_size(_wrappedInfo)); }
    string DirectoryName() const override { return _wrappedInfo.parent_path(); }
    std::shared_ptr<IDirectoryInfo> Directory() const override { return Directories().GetParent(_wrappedInfo); }
    FileStream Open(FileMode mode, FileAccess access) override { return Files().Open(_wrappedInfo, mode, access); }

    bool IsReadOnly() const override {
        // For a missing file the status carries perms::unknown, which has the owner's write bit
        // set, so the answer is false.
        return (fs::status(_wrappedInfo).permissions() & fs::perms::owner_write) == fs::perms::none;
    }

    void SetReadOnly(bool readOnly) override {
        // Changes the owner's write bit alone: 0664 becomes 0464 and back.
        fs::permissions(_wrappedInfo, fs::perms::owner_write,
                        readOnly ? fs::perm_options::remove : fs::perm_options::add);
    }

    std::shared_ptr<IFileInfo> CopyTo(const string& destination, bool overwrite) override {
        Files().Copy(_wrappedInfo, destination, overwrite);
        // Describes the copy; this object goes on naming the source.
        return Files().GetInfo(destination);
    }

    std::shared_ptr<IFileInfo> Replace(const string& destination, const string& backup) override {
        Files().Replace(_wrappedInfo, destination, backup);
        return Files().GetInfo(destination);
    }
};

class SystemDirectoryInfo final : public SystemFileSystemInfo, public IDirectoryInfo {
public:
    using SystemFileSystemInfo::SystemFileSystemInfo;

    bool Exists() const override { return Directories().Exists(_wrappedInfo); }
    void Create() override { Directories().CreateDirectory(_wrappedInfo); }
    void Delete() override { Delete(false); }
    void Delete(bool recursive) override { Directories().Delete(_wrappedInfo, recursive); }
    std::shared_ptr<IDirectoryInfo> Parent() const override { return Directories().GetParent(_wrappedInfo); }

    std::shared_ptr<IDirectoryInfo> Root() const override {
        return std::make_shared<SystemDirectoryInfo>(_wrappedInfo.root_path());
    }

    std::shared_ptr<IDirectoryInfo> CreateSubdirectory(const string& path) override {
        // An absolute path takes the place of this folder rather than being added below it, as
        // operator/ defines.
        return Directories().CreateDirectory(_wrappedInfo / path);
    }

    Entries<IDirectoryInfo> GetDirectories(const string& pattern, SearchOption option) const override {
        return Wrap<IDirectoryInfo>(Directories().GetDirectories(_wrappedInfo, pattern, option));
    }

    Entries<IFileInfo> GetFiles(const string& pattern, SearchOption option) const override {
        return Wrap<IFileInfo>(Directories().GetFiles(_wrappedInfo, pattern, option));
    }

    Entries<IFileSystemInfo> GetFileSystemInfos(const string& pattern) const override {
        return Wrap<IFileSystemInfo>(Directories().GetFileSystemEntries(_wrappedInfo, pattern));
    }

private:
    template <class T>
    static Entries<T> Wrap(const IDirectory::Listing& paths) {
        Entries<T> entries;
        for (const string& path : paths) {
            // The casts give both branches one type, since a listing of IFileSystemInfo mixes
            // files and folders. Whatever is not a directory, such as a socket, gets a file info.
            entries.push_back(Directories().Exists(path)
                                  ? std::dynamic_pointer_cast<T>(std::make_shared<SystemDirectoryInfo>(path))
                                  : std::dynamic_pointer_cast<T>(Files().GetInfo(path)));
        }
        return entries;
    }
};

class FileWrapper final : public IFile, public SystemFileTimes {
public:
    std::shared_ptr<IFileInfo> GetInfo(const string& path) const override {
        return std::make_shared<SystemFileInfo>(path);
    }

    bool Exists(const string& path) const override {
        std::error_code ignored;
        // True for a link to a regular file, but false for directories and devices, and also when
        // the path cannot be examined.
        return fs::is_regular_file(path, ignored);
    }

    FileStream Open(const string& path, FileMode mode, FileAccess access) override {
        const bool exists = Exists(path);
        if (exists && mode == FileMode::CreateNew) {
            Fail("cannot create", path, std::errc::file_exists);
        }
        if (!exists && (mode == FileMode::Open || mode == FileMode::Truncate)) {
            Fail("cannot open", path, std::errc::no_such_file_or_directory);
        }
        // The stream flags used for reading and writing below neither create nor empty a file, so
        // it is done here. A missing file is created for each mode that got this far, even for
        // read access; Create and Truncate also empty an existing one.
        if (!exists || mode == FileMode::Create || mode == FileMode::Truncate) {
            WriteAllBytes(path, {});
        }
        auto flags = access == FileAccess::Read ? std::ios::in : std::ios::in | std::ios::out;
        // Append ignores the requested access: the stream is for writing only, and each write
        // lands at the end of the file.
        auto stream = std::make_shared<std::fstream>(path, mode == FileMode::Append ? std::ios::app : flags);
        if (!stream->is_open()) {
            Platform::ThrowFileError("cannot open", path);
        }
        return stream;
    }

    string ReadAllBytes(const string& path) const override { return Platform::ReadFile(path); }
    void WriteAllBytes(const string& path, std::string_view bytes) override { Platform::WriteFile(path, bytes); }
    void Move(const string& source, const string& destination) override { MoveWithoutOverwriting(source, destination); }

    void AppendAllText(const string& path, std::string_view text, TextEncoding encoding) override {
        Platform::AppendFile(path, Convert::Encode(text, encoding));
    }

    void Copy(const string& source, const string& destination, bool overwrite) override {
        // Without overwriting, copy_file throws when the destination exists.
        fs::copy_file(source, destination, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    }

    void Replace(const string& source, const string& destination, const string& backup) override {
        // An empty backup path means that none is wanted. Otherwise the old destination is saved
        // before it is replaced, so a missing destination throws while the source is still
        // untouched.
        if (!backup.empty()) {
            Copy(destination, backup, true);
        }
        Platform::CommitFile(source, destination);
    }

    void Delete(const string& path) override {
        // A missing file is no error. The test also protects directories, because fs::remove would
        // delete an empty one.
        if (Exists(path)) {
            fs::remove(path);
        }
    }
};

class DirectoryWrapper final : public IDirectory, public SystemFileTimes {
public:
    bool Exists(const string& path) const override {
        std::error_code ignored;
        return fs::is_directory(path, ignored);
    }

    std::shared_ptr<IDirectoryInfo> CreateDirectory(const string& path) override {
        // Missing parents are created too, and an existing directory is no error.
        fs::create_directories(path);
        return std::make_shared<SystemDirectoryInfo>(path);
    }

    void Delete(const string& path, bool recursive) override {
        // Neither removal function treats a missing path as an error, so it is raised here.
        if (!Exists(path)) {
            Fail("cannot delete", path, std::errc::no_such_file_or_directory);
        }
        // Without recursion, a directory that still has content makes fs::remove throw.
        recursive ? fs::remove_all(path) : fs::remove(path);
    }

    void Move(const string& source, const string& destination) override { MoveWithoutOverwriting(source, destination); }

    Listing GetDirectories(const string& path, const string& pattern, SearchOption option) const override {
        return List(path, pattern, option, [](const fs::directory_entry& entry) { return entry.is_directory(); });
    }

    Listing GetFiles(const string& path, const string& pattern, SearchOption option) const override {
        return List(path, pattern, option, [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
    }

    Listing GetFileSystemEntries(const string& path, const string& pattern) const override {
        return List(path, pattern, SearchOption::TopDirectoryOnly, [](const fs::directory_entry&) { return true; });
    }

    std::shared_ptr<IDirectoryInfo> GetParent(const string& path) const override {
        const fs::path full = FullPath(path);
        // Only the root has no relative part, and it has no parent. FullPath has dropped a
        // trailing slash, so "/a/b/" gives "/a".
        return full.has_relative_path() ? std::make_shared<SystemDirectoryInfo>(full.parent_path()) : nullptr;
    }

    string GetDirectoryRoot(const string& path) const override { return FullPath(path).root_path(); }
    Listing GetLogicalDrives() const override { return {"/"}; }
    string GetCurrentDirectory() const override { return fs::current_path(); }
    void SetCurrentDirectory(const string& path) override { fs::current_path(path); }

private:
    static Listing List(const string& path, const string& pattern, SearchOption option,
                        bool (*wanted)(const fs::directory_entry&)) {
        Listing paths;
        // Throws when the path is missing or is not a directory. Links to directories are listed
        // but not entered.
        for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry) {
            if (option == SearchOption::TopDirectoryOnly) {
                // Needed at each entry, because advancing the iterator turns recursion back on.
                entry.disable_recursion_pending();
            }
            // The pattern is held against the name alone, so "*.txt" also finds "sub/a.txt" in a
            // recursive search. Case matters, a star matches a leading dot, and a folder that
            // fails the test is still searched.
            if (wanted(*entry) && fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0) {
                paths.push_back(entry->path());
            }
        }
        // The file system returns entries in no particular order; sorting makes the result
        // repeatable.
        std::ranges::sort(paths);
        return paths;
    }
};

} // namespace

IFile& SystemFile::GetWrapper() {
    static FileWrapper instance;
    return instance;
}

IDirectory& SystemDirectory::GetWrapper() {
    static DirectoryWrapper instance;
    return instance;
}

} // namespace VORN
