#pragma once

#include <iosfwd>
#include <memory>

// The file system as a dependency that a test can replace. Errors are std::filesystem::filesystem_error. Listings
// are sorted by path, and their patterns take "*" and "?". The modes and streams that its interfaces share are here.

namespace VORN {

enum class FileMode { CreateNew, Create, Open, OpenOrCreate, Truncate, Append };
enum class FileAccess { Read, Write, ReadWrite };
enum class SearchOption { TopDirectoryOnly, AllDirectories };

using FileStream = std::shared_ptr<std::iostream>;

} // namespace VORN
