/*
 * Writes groups of named files so that a group lands whole or is completed later. Commit numbers a
 * group at the call and hands it to a worker, where Write drops what a newer commit has already
 * covered, journals the rest and then writes each file. FinishJournal replays a leftover journal;
 * Write, Delete and Recover run it first, under the mutex that they share.
 */
#include "profile/storage/ProfileFolder.h"

#include "json/JsonApi.h"

#include <filesystem>

namespace VORN::Tarnox {
namespace {

const std::string JournalFile = "pending_commit.json";

} // namespace

ProfileFolder::ProfileFolder(std::string directory, Log logger)
    : _directory(std::move(directory)), _storage(_directory, std::move(logger)) {}

std::optional<std::string> ProfileFolder::Read(const std::string& name) const {
    return Exists(name) ? std::optional(Convert::ToString(_storage.ReadStream(name))) : std::nullopt;
}

void ProfileFolder::Delete(const std::string& name) {
    const std::scoped_lock lock(_mutex);
    // A journal replayed after the delete could bring the file back.
    FinishJournal();
    _storage.Delete(name);
}

void ProfileFolder::SetAside(const std::string& name) {
    std::string aside = name + ".unreadable";
    for (int copy = 2; Exists(aside); ++copy)
        aside = name + ".unreadable" + std::to_string(copy);
    const std::filesystem::path folder = _directory;
    std::error_code ignored; // A folder that cannot be changed cannot lose the file either.
    std::filesystem::rename(folder / name, folder / aside, ignored);
}

void ProfileFolder::Recover() {
    const std::scoped_lock lock(_mutex);
    FinishJournal();
}

Task<> ProfileFolder::Commit(Files files) {
    // The number is taken at the call, since workers may get the lock in another order. `self`
    // keeps the folder alive until the write ends.
    return RunOnWorker([self = shared_from_this(), files = std::move(files), commit = ++_lastCommit]() mutable {
        self->Write(std::move(files), commit);
    });
}

void ProfileFolder::Write(Files files, uint64_t commit) {
    const std::scoped_lock lock(_mutex);
    // A journal left by a failed commit must not be replayed over this one at the next start.
    FinishJournal();
    // If commit 5 got to a file before commit 4 took the lock, 4 leaves that file alone and still
    // writes its others.
    std::erase_if(files, [&](const auto& file) { return _writtenBy[file.first] > commit; });
    for (const auto& [name, text] : files)
        _writtenBy[name] = commit;
    if (files.size() <= 1)
        return WriteEach(files);

    JsonDict journal;
    for (const auto& [name, text] : files)
        journal[name] = text;
    // Once the journal is stored, a kill can no longer split the commit; until then none of its
    // files has been touched.
    _storage.WriteTransactional(JournalFile, Convert::ToStream(journal.Serialize()));
    WriteEach(files);
    _storage.Delete(JournalFile);
}

void ProfileFolder::FinishJournal() {
    const auto text = Read(JournalFile);
    if (!text)
        return;
    const JsonValue journal = JsonApi::DeserializeDom(*text);
    if (!journal.AsDict())
        return SetAside(JournalFile);

    Files files;
    for (const auto& [name, content] : *journal.AsDict()) {
        // Names with a slash or backslash are skipped, to keep the replay inside this folder.
        if (content.AsString() && name.ends_with(".json") && name.find_first_of("/\\") == std::string::npos)
            files[name] = *content.AsString();
    }
    WriteEach(files);
    // The journal goes last: a replay that is cut short runs again with the same contents.
    _storage.Delete(JournalFile);
}

void ProfileFolder::WriteEach(const Files& files) {
    for (const auto& [name, text] : files)
        _storage.WriteTransactional(name, Convert::ToStream(text));
}

} // namespace VORN::Tarnox
