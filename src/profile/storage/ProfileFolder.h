#pragma once

#include "core/Task.h"
#include "foundation/storage/FileStorage.h"

#include <map>
#include <mutex>

namespace VORN::Tarnox {

/// The files of the local profile. Files that change together are committed together: coins that move from the run's
/// wallet to the player's are in exactly one of the two files whenever the process is killed.
///
/// A commit of several files first writes them all into one journal, which a later start finishes if need be.
class ProfileFolder : public std::enable_shared_from_this<ProfileFolder> {
public:
    /// File name to content.
    using Files = std::map<std::string, std::string>;

    ProfileFolder(std::string directory, Log logger);

    /// Any thread. Null when there is no such file; throws when there is one that cannot be read.
    std::optional<std::string> Read(const std::string& name) const;
    bool Exists(const std::string& name) const { return _storage.Exists(name); }
    void Delete(const std::string& name);
    /// Keeps a file that cannot be understood under another name, so that no save destroys it. Any thread.
    void SetAside(const std::string& name);
    /// Finishes a commit that was cut short. Call it before reading; any thread.
    void Recover();

    /// Main thread. The files are written on a worker; of two commits of one file, the later call wins.
    Task<> Commit(Files files);
    /// The same before returning.
    void CommitNow(Files files) { Write(std::move(files), ++_lastCommit); }

private:
    void Write(Files files, uint64_t commit);
    void FinishJournal();
    void WriteEach(const Files& files);

    std::string _directory;
    FileStorage _storage;
    uint64_t _lastCommit = 0;

    std::mutex _mutex;                          ///< Held while files are written.
    std::map<std::string, uint64_t> _writtenBy; ///< The newest commit that each file has seen.
};

} // namespace VORN::Tarnox
