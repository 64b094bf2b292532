#pragma once

#include <string>

#include "core/DateTime.h"

namespace VORN {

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

} // namespace VORN
