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
    // The UTC forms read a time of no stated kind as UTC, where the others read it as local.
    void SetCreationTimeUtc(const std::string& path, DateTime time) { SetLastWriteTime(path, AsUtc(time)); }
    void SetLastAccessTimeUtc(const std::string& path, DateTime time) { SetLastAccessTime(path, AsUtc(time)); }
    void SetLastWriteTimeUtc(const std::string& path, DateTime time) { SetLastWriteTime(path, AsUtc(time)); }

protected:
    static DateTime AsUtc(DateTime time) {
        return time.Kind() == DateTimeKind::Unspecified ? time.WithKind(DateTimeKind::Utc) : time;
    }
};

} // namespace VORN
