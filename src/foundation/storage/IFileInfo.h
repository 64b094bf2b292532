/*
 * Presents one file as an object, with its opening shortcuts written once on top of a single
 * virtual Open. An implementation supplies that Open and the two-argument Replace; the longer
 * overloads drop their extra argument and forward to these.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/storage/FileSystem.h"
#include "foundation/storage/IFileSystemInfo.h"

namespace VORN {

// Only declared, because IDirectoryInfo.h includes this header and including it back would be
// circular.
class IDirectoryInfo;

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

    // An override of the two-argument Open hides this overload in the derived class, unless that
    // class adds a using-declaration. Calls through IFileInfo see both.
    FileStream Open(FileMode mode, FileAccess access, FileShare share) { return Open(mode, access); }
    /// Linux keeps no metadata that a replace could fail to carry over, so there are no such errors to ignore.
    std::shared_ptr<IFileInfo> Replace(const std::string& destination, const std::string& backup,
                                       bool ignoreMetadataErrors) {
        return Replace(destination, backup);
    }
    /// Throw PlatformNotSupportedException: Linux has no per-file encryption.
    void Encrypt() { throw PlatformNotSupportedException(FileEncryptionNotSupported); }
    void Decrypt() { throw PlatformNotSupportedException(FileEncryptionNotSupported); }
    // Access is ReadWrite here, from the default on the Open declared above. An override with
    // another default does not change that, since defaults follow the static type.
    FileStream Create() { return Open(FileMode::Create); }
    FileStream CreateText() { return Open(FileMode::Create, FileAccess::Write); }
    FileStream AppendText() { return Open(FileMode::Append, FileAccess::Write); }
    FileStream OpenRead() { return Open(FileMode::Open, FileAccess::Read); }
    FileStream OpenText() { return OpenRead(); }
    FileStream OpenWrite() { return Open(FileMode::OpenOrCreate, FileAccess::Write); }
};

} // namespace VORN
