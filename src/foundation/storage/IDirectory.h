/*
 * The directory operations as an interface that takes a path on each call. Listings return plain
 * path strings, while CreateDirectory and GetParent return an IDirectoryInfo to go on working
 * with. The times come from IFileTimes, a virtual base, so a class that also reaches it by another
 * virtual route holds it once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/storage/FileSystem.h"
#include "foundation/storage/IDirectoryInfo.h"
#include "foundation/storage/IFileTimes.h"

namespace VORN {

class IDirectory : public virtual IFileTimes {
public:
    using Listing = std::vector<std::string>;

    // FileUtility asks this before it lists, so that a missing directory is not met as a listing
    // error.
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::shared_ptr<IDirectoryInfo> CreateDirectory(const std::string& path) = 0;
    virtual void Delete(const std::string& path, bool recursive = false) = 0;
    /// Fails when the destination exists.
    virtual void Move(const std::string& source, const std::string& destination) = 0;
    virtual Listing GetDirectories(const std::string& path, const std::string& pattern = "*",
                                   SearchOption option = {}) const = 0;
    // `{}` is TopDirectoryOnly, the enumerator with value 0. FileWalk relies on this, as it
    // descends by itself.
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

} // namespace VORN
