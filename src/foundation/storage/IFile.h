#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/storage/Convert.h"
#include "foundation/storage/FileSystem.h"
#include "foundation/storage/IFileInfo.h"
#include "foundation/storage/IFileTimes.h"

namespace VORN {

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

    FileStream Open(const std::string& path, FileMode mode, FileAccess access, FileShare share) {
        return Open(path, mode, access);
    }
    FileStream Create(const std::string& path) { return Open(path, FileMode::Create); }
    /// The standard stream sizes its own buffer, so `bufferSize` is only checked.
    FileStream Create(const std::string& path, int bufferSize);
    FileStream OpenRead(const std::string& path) { return Open(path, FileMode::Open, FileAccess::Read); }
    FileStream OpenWrite(const std::string& path) { return Open(path, FileMode::OpenOrCreate, FileAccess::Write); }
    FileStream AppendText(const std::string& path) { return Open(path, FileMode::Append, FileAccess::Write); }
    FileStream CreateText(const std::string& path) { return Open(path, FileMode::Create, FileAccess::Write); }
    FileStream OpenText(const std::string& path) { return OpenRead(path); }
    /// Linux keeps no metadata that a replace could fail to carry over, so there are no such errors to ignore.
    void Replace(const std::string& source, const std::string& destination, const std::string& backup,
                 bool ignoreMetadataErrors) {
        Replace(source, destination, backup);
    }
    /// Throw PlatformNotSupportedException: Linux has no per-file encryption.
    void Encrypt(const std::string& path);
    void Decrypt(const std::string& path);

    std::string ReadAllText(const std::string& path, TextEncoding encoding = {}) const;
    std::vector<std::string> ReadAllLines(const std::string& path, TextEncoding encoding = {}) const;
    void WriteAllText(const std::string& path, std::string_view text, TextEncoding encoding = {});
    void WriteAllLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding = {});
};

} // namespace VORN
