#include "platform/Files.h"

#include "core/Text.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VORN::Platform {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_number < 0) {
            ThrowFileError("cannot open", path);
        }
    }
    ~Descriptor() { close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return _number; }

private:
    int _number;
};

void Write(const fs::path& path, std::string_view bytes, int mode) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    const Descriptor file(path, O_WRONLY | O_CREAT | mode);
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
        if (written < 0) {
            ThrowFileError("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

} // namespace

void ThrowFileError(const char* action, const fs::path& path) {
    const std::error_code error(errno, std::generic_category());
    throw fs::filesystem_error(action, path, error);
}

namespace {

/// The whole file, or nothing with `failed` naming the step and errno telling why: a missing file is found without
/// throwing, for the readers to which it is an ordinary case.
std::optional<std::string> ReadWhole(const fs::path& path, const char*& failed) {
    const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (number < 0) {
        failed = "cannot open";
        return std::nullopt;
    }
    struct Closing {
        int number;
        ~Closing() {
            const int error = errno; // what a failed read left, for the caller to report
            close(number);
            errno = error;
        }
    } closing{number};
    // Read into storage of the file's length, so that a large file is never copied while it grows; a file that
    // gives more than its length said (one that is still written, or one of the system's) is read on to its end.
    struct stat facts{};
    std::string bytes(fstat(number, &facts) == 0 && facts.st_size > 0 ? static_cast<size_t>(facts.st_size) : 0, '\0');
    size_t length = 0;
    constexpr size_t Chunk = 65536;
    while (true) {
        if (length == bytes.size()) {
            bytes.resize(length + Chunk);
        }
        const ssize_t count = TEMP_FAILURE_RETRY(read(number, bytes.data() + length, bytes.size() - length));
        if (count < 0) {
            failed = "cannot read";
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        length += static_cast<size_t>(count);
    }
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string ReadFile(const fs::path& path) {
    const char* failed = nullptr;
    std::optional<std::string> bytes = ReadWhole(path, failed);
    if (!bytes) {
        ThrowFileError(failed, path);
    }
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    const char* failed = nullptr;
    return ReadWhole(path, failed);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    Write(path, bytes, O_TRUNC);
}

void AppendFile(const fs::path& path, std::string_view bytes) {
    Write(path, bytes, O_APPEND);
}

void WriteSecretFile(const fs::path& path, std::string_view bytes) {
    const fs::path buffer = path.native() + ".new";
    WriteFile(buffer, {});
    fs::permissions(buffer, fs::perms::owner_read | fs::perms::owner_write);
    WriteFile(buffer, bytes);
    CommitFile(buffer, path);
}

void CommitFile(const fs::path& finished, const fs::path& target) {
    if (fsync(Descriptor(finished, O_RDONLY).Number()) != 0) {
        ThrowFileError("cannot flush", finished);
    }
    fs::rename(finished, target);
}

KeyValues ReadKeyValues(const fs::path& path) {
    KeyValues values;
    for (const std::string& line : SplitAny(TryReadFile(path).value_or(""), "\r\n")) {
        if (const size_t equals = line.find('='); equals != std::string::npos) {
            values[PercentDecode(line.substr(0, equals))] = PercentDecode(line.substr(equals + 1));
        }
    }
    return values;
}

void WriteKeyValues(const fs::path& path, const KeyValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += PercentEncode(key) + '=' + PercentEncode(value) + '\n';
    }
    WriteSecretFile(path, text); // Preferences may hold a sign-in token.
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tarnox-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ThrowFileError("cannot create", pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace VORN::Platform
