#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes, for any thread. Failures throw std::filesystem::filesystem_error.

namespace VORN::Platform {

std::string ReadFile(const std::filesystem::path& path);
/// Empty when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// These create the folder when it is missing.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
void AppendFile(const std::filesystem::path& path, std::string_view bytes);
/// However the process ends, the file is wholly old or wholly new, and only the owner can ever read it. One writer at
/// a time for a path.
void WriteSecretFile(const std::filesystem::path& path, std::string_view bytes);
/// Flushes a finished file to the disk, then renames it over `target` in one step. Both are in one folder.
void CommitFile(const std::filesystem::path& finished, const std::filesystem::path& target);

/// Throws the error that the last failed system call left in errno.
[[noreturn]] void ThrowFileError(const char* action, const std::filesystem::path& path);

/// A file of "key=value" lines, both sides percent-encoded. A missing file is empty, and other lines are skipped.
using KeyValues = std::map<std::string, std::string, std::less<>>;
KeyValues ReadKeyValues(const std::filesystem::path& path);
void WriteKeyValues(const std::filesystem::path& path, const KeyValues& values);

/// A new, empty folder that is deleted, with all that it holds, together with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace VORN::Platform
