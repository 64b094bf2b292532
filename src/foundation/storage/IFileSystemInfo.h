#pragma once

#include <string>

#include "core/DateTime.h"

namespace VORN {

/// A file or a directory, by path. It holds no facts of its own, so it never goes stale and `Refresh` has nothing to
/// do. Setters take a time of any kind; Linux keeps no creation time that can be set, so that one stands for the last
/// write.
class IFileSystemInfo {
public:
    virtual ~IFileSystemInfo() = default;

    virtual std::string FullName() const = 0;
    virtual std::string Name() const = 0;
    /// From the last dot of the name on, with the dot, so ".meta" is its own; empty when the name has no dot or ends in
    /// one.
    virtual std::string Extension() const = 0;
    virtual bool Exists() const = 0;
    virtual DateTime LastAccessTimeUtc() const = 0;
    virtual DateTime LastWriteTimeUtc() const = 0;
    virtual void SetLastAccessTime(DateTime time) = 0;
    virtual void SetLastWriteTime(DateTime time) = 0;
    virtual void MoveTo(const std::string& destination) = 0;
    /// A directory must be empty.
    virtual void Delete() = 0;
    virtual void Refresh() = 0;

    DateTime CreationTimeUtc() const { return LastWriteTimeUtc(); }
    DateTime CreationTime() const { return CreationTimeUtc().ToLocalTime(); }
    DateTime LastAccessTime() const { return LastAccessTimeUtc().ToLocalTime(); }
    DateTime LastWriteTime() const { return LastWriteTimeUtc().ToLocalTime(); }
    void SetCreationTime(DateTime time) { SetLastWriteTime(time); }
    // The UTC forms read a time of no stated kind as UTC, where the others read it as local.
    void SetCreationTimeUtc(DateTime time) { SetLastWriteTime(AsUtc(time)); }
    void SetLastAccessTimeUtc(DateTime time) { SetLastAccessTime(AsUtc(time)); }
    void SetLastWriteTimeUtc(DateTime time) { SetLastWriteTime(AsUtc(time)); }

private:
    static DateTime AsUtc(DateTime time) {
        return time.Kind() == DateTimeKind::Unspecified ? time.WithKind(DateTimeKind::Utc) : time;
    }
};

} // namespace VORN
