#pragma once

#include <string>

#include "core/DateTime.h"

namespace VORN {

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
    void SetCreationTimeUtc(const std::string& path, DateTime time) { SetLastWriteTime(path, time); }
};

} // namespace VORN
