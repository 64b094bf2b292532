/*
 * Resolves the folders that the game reads and writes, and locks the data folder against a second
 * game. Each settable folder lives in a function-local static where an empty path means that none
 * was chosen; the getters then fall back to a default or, for the machine cache, return the empty
 * path.
 */
#include "platform/Folders.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace VORN::Platform {
namespace {

namespace fs = std::filesystem;

fs::path& ChosenPersistent() {
    static fs::path folder;
    return folder;
}

fs::path& ChosenMachineCache() {
    static fs::path folder;
    return folder;
}

fs::path& ChosenBuiltIn() {
    static fs::path folder;
    return folder;
}

// Empty must stay empty, as the getters take it for "not set". Otherwise "saves/../data" under
// /games becomes /games/data, without following links.
fs::path AbsoluteUnlessEmpty(const fs::path& folder) {
    return folder.empty() ? folder : fs::absolute(folder).lexically_normal();
}

fs::path FromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path Folders::Persistent() {
    if (!ChosenPersistent().empty()) {
        return ChosenPersistent();
    }
    // Made at the first call that finds no folder set, then shared by later ones and deleted at
    // normal exit.
    static const TemporaryFolder scratch;
    return scratch.Path();
}

void Folders::SetPersistent(const fs::path& folder) {
    ChosenPersistent() = AbsoluteUnlessEmpty(folder);
}

fs::path Folders::DefaultPersistent() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored: with "data" and a HOME of /home/player this gives
    // /home/player/.local/share/tarnox-ploders.
    return fs::absolute((dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") /
                        "tarnox-ploders");
}

fs::path Folders::MachineCache() {
    return ChosenMachineCache();
}

void Folders::SetMachineCache(const fs::path& folder) {
    ChosenMachineCache() = AbsoluteUnlessEmpty(folder);
}

fs::path Folders::DefaultMachineCache() {
    const fs::path cacheHome = FromEnvironment("XDG_CACHE_HOME");
    if (cacheHome.is_absolute()) {
        return cacheHome / "tarnox-ploders";
    }
    const fs::path home = FromEnvironment("HOME");
    return home.is_absolute() ? home / ".cache/tarnox-ploders" : fs::path();
}

fs::path Folders::Data() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    return folder;
}

fs::path Folders::BuiltIn() {
    return ChosenBuiltIn().empty() ? Data() / "builtin" : ChosenBuiltIn();
}

void Folders::SetBuiltIn(const fs::path& folder) {
    ChosenBuiltIn() = AbsoluteUnlessEmpty(folder);
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // O_CLOEXEC keeps a program started from the game from inheriting the descriptor and
        // holding the lock after the game ends.
        _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (_descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder.native(), reason));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(_descriptor);
        throw std::runtime_error(fmt::format("Another game is already using the data folder {}.", folder.native()));
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock; the file "lock" itself stays behind.
    close(_descriptor);
}

} // namespace VORN::Platform
