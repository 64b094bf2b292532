/*
 * Presents one directory as an object whose relatives and entries are objects too. It adds
 * navigation, creation and listing to what IFileSystemInfo gives files and directories alike.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/storage/FileSystem.h"
#include "foundation/storage/IFileInfo.h"

namespace VORN {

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
    // Declaring this overload would hide the base's Delete(), which the using-declaration above
    // keeps callable.
    virtual void Delete(bool recursive) = 0;
    virtual Entries<IDirectoryInfo> GetDirectories(const std::string& pattern = "*",
                                                   SearchOption option = {}) const = 0;
    virtual Entries<IFileInfo> GetFiles(const std::string& pattern = "*", SearchOption option = {}) const = 0;
    // Files and directories come mixed, so the entries have their common base type.
    virtual Entries<IFileSystemInfo> GetFileSystemInfos(const std::string& pattern = "*") const = 0;
};

} // namespace VORN
