#pragma once

#include <filesystem>

namespace VORN::Platform {

/// Where the game's files are. All paths are absolute. Set them before any worker starts; any thread may read them.
class Folders {
public:
    /// The player's data folder. Until one is set it is a temporary folder, so that no test touches a real profile.
    static std::filesystem::path Persistent();
    static void SetPersistent(const std::filesystem::path& folder);
    /// The data folder of a player who names none: "tarnox-ploders" in the XDG data folder.
    static std::filesystem::path DefaultPersistent();
    /// For files that can be made again.
    static std::filesystem::path Cache() { return Persistent() / "cache"; }
    /// For files made again from the shipped ones and this machine's drivers, which every data folder here shares.
    /// Empty, and then unused, until one is set, so that no test writes there.
    static std::filesystem::path MachineCache();
    static void SetMachineCache(const std::filesystem::path& folder);
    /// "tarnox-ploders" in the XDG cache folder; empty when there is no home to put it in.
    static std::filesystem::path DefaultMachineCache();

    /// The packed assets, beside the program.
    static std::filesystem::path Data();
    /// Read-only files that ship as they are: settings, environments and built-in content, from assets/builtin/.
    static std::filesystem::path BuiltIn();
    static void SetBuiltIn(const std::filesystem::path& folder);
};

/// The sole right to a data folder, so that two games never write one profile. The system gives it up with the
/// process, so a crash leaves no stale lock.
class DataFolderLock {
public:
    /// Creates the folder. Throws, with a line for the player, when it cannot be written or another game has it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace VORN::Platform
