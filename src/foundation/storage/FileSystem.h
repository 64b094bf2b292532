#pragma once

#include "core/Exception.h"

#include <iosfwd>
#include <memory>

// The file system as a dependency that a test can replace. Errors are std::filesystem::filesystem_error. Listings
// are sorted by path, and their patterns take "*" and "?". The modes and streams that its interfaces share are here.

namespace VORN {

enum class FileMode { CreateNew, Create, Open, OpenOrCreate, Truncate, Append };
enum class FileAccess { Read, Write, ReadWrite };
enum class SearchOption { TopDirectoryOnly, AllDirectories };
/// What other openers of the same file may do meanwhile. Linux enforces no such rule between processes, so it is
/// taken and has no effect.
enum class FileShare { None = 0, Read = 1, Write = 2, ReadWrite = 3, Delete = 4, Inheritable = 16 };

/// A file-system feature that Linux does not offer, such as encrypting a file for its owner.
struct PlatformNotSupportedException : Exception {
    using Exception::Exception;
};
inline constexpr const char* FileEncryptionNotSupported = "File encryption is not supported on this platform.";

using FileStream = std::shared_ptr<std::iostream>;

} // namespace VORN
