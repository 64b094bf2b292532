/*
 * Maps each key to a file name in one directory and reads, writes or removes that file. A plain
 * write goes straight into the target, while a transactional one fills a randomly named buffer
 * file and commits it over the target once it is complete. Both share OpenForWriting and CopyInto,
 * whether they run in the call or on a worker. The asynchronous forms work on a copy of the
 * storage and hold their streams by shared pointer, so nothing they use depends on the caller's
 * object.
 */
#include "foundation/storage/FileStorage.h"

#include "core/Digest.h"
#include "foundation/storage/IDirectory.h"
#include "foundation/storage/IFile.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/SystemDirectory.h"
#include "foundation/storage/SystemFile.h"
#include "platform/Files.h"

#include <fstream>
#include <set>

namespace VORN {
namespace {

namespace fs = std::filesystem;

constexpr std::streamsize CopyBufferSize = 81'920;

/// Eight characters, a dot and three more.
std::string RandomFilename() {
    constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = SecureRandomBytes(12);
    for (char& character : name) {
        // The cast keeps the index from going negative. Byte 200 leaves 200 - 5 * 36 = 20, the
        // letter u.
        character = Characters[static_cast<uint8_t>(character) % Characters.size()];
    }
    name[8] = '.';
    return name;
}

using OutputFile = std::shared_ptr<std::ofstream>;

/// Creates the folder, then creates or truncates the file.
OutputFile OpenForWriting(const fs::path& path) {
    fs::create_directories(path.parent_path());
    auto file = std::make_shared<std::ofstream>(path, std::ios::binary);
    if (!*file) {
        Platform::ThrowFileError("cannot open", path);
    }
    return file;
}

/// Copies the rest of `data` and closes the file, also when the copy fails.
void CopyInto(std::istream& data, std::ofstream& file, const fs::path& path, const CancellationToken& token) {
    std::vector<char> chunk(CopyBufferSize);
    try {
        // Through the stream's buffer, because the stream itself would swallow an error of its source.
        while (file) {
            // Checked before each chunk, so cancelling stops the copy within one buffer's length
            // and leaves a partly written file for the caller to deal with.
            token.ThrowIfCancellationRequested();
            const std::streamsize count = data.rdbuf()->sgetn(chunk.data(), CopyBufferSize);
            if (count <= 0) {
                break;
            }
            file.write(chunk.data(), count);
        }
    } catch (...) {
        // Closed by hand because other holders of the shared pointer may keep the stream object
        // alive for longer.
        file.close();
        throw;
    }
    // Closing flushes the last buffered bytes, so a full disk may show only now. That is why the
    // state is tested after it.
    file.close();
    if (!file) {
        Platform::ThrowFileError("cannot write", path);
    }
}

void CopyToFile(std::istream& data, const fs::path& path, const CancellationToken& token) {
    CopyInto(data, *OpenForWriting(path), path, token);
}

/// Removes a buffer that a failed write left; a failure to do so is only logged.
void CleanUpBuffer(const std::string& buffer, const Log& logger) {
    std::error_code error;
    if (SystemFile::GetWrapper().Exists(buffer) && !fs::remove(buffer, error)) {
        logger.Warning("Unable to cleanup buffer file: " + buffer);
    }
}

} // namespace

bool FileStorage::Exists(const std::string& key) const {
    return SystemFile::GetWrapper().Exists(FilepathFromKey(key));
}

Task<InputStream> FileStorage::ReadStream(const std::string& key, CancellationToken token) const {
    // This is no coroutine, so a cancelled token or a missing file throws from the call itself and
    // not through the task.
    token.ThrowIfCancellationRequested();
    return TaskFromResult(ReadStream(key));
}

InputStream FileStorage::ReadStream(const std::string& key) const {
    const std::string path = FilepathFromKey(key);
    if (!Exists(key)) {
        throw FileNotFoundException(path);
    }
    return SystemFile::GetWrapper().OpenRead(path);
}

Task<> FileStorage::Write(std::string key, InputStream data, CancellationToken token) {
    // The coroutine takes the storage by value, so its frame owns the directory and logger it
    // needs after this call returns.
    return WriteAsync(*this, std::move(key), std::move(data), std::move(token));
}

Task<> FileStorage::WriteTransactional(std::string key, InputStream data, CancellationToken token) {
    return WriteThroughBufferAsync(*this, std::move(key), std::move(data), std::move(token));
}

Task<> FileStorage::Delete(std::string key, CancellationToken token) {
    return OnWorker(token, [=](FileStorage& storage) { storage.Delete(key); });
}

Task<> FileStorage::Prune(std::vector<std::string> keysToKeep, CancellationToken token) {
    return OnWorker(token, [=](FileStorage& storage) { storage.Prune(keysToKeep); });
}

Task<> FileStorage::Clear(CancellationToken token) {
    return OnWorker(token, [](FileStorage& storage) { storage.Clear(); });
}

void FileStorage::Write(const std::string& key, const InputStream& data) {
    CopyToFile(*data, FilepathFromKey(key), {});
}

void FileStorage::WriteTransactional(const std::string& key, const InputStream& data) {
    WriteThroughBuffer(key, *data, {});
}

void FileStorage::Delete(const std::string& key) {
    SystemFile::GetWrapper().Delete(FilepathFromKey(key));
}

void FileStorage::Clear() {
    Prune({});
}

void FileStorage::Prune(const std::vector<std::string>& keysToKeep) {
    const std::string directory = Paths::Join({_directory});
    // Listing a missing directory would throw, and before the first write there is nothing to
    // remove.
    if (!SystemDirectory::GetWrapper().Exists(directory)) {
        return;
    }
    std::set<std::string> kept;
    for (const std::string& key : keysToKeep) {
        // Reduced just as FilepathFromKey does it, so that a key compares equal to the name of its
        // file on disk.
        kept.insert(Paths::Filename(key));
    }
    // The listing is complete before the first removal, so deleting files does not disturb the
    // loop.
    for (const fs::path file : SystemDirectory::GetWrapper().GetFiles(directory)) {
        if (!kept.contains(file.filename())) {
            fs::remove(file);
        }
    }
}

std::string FileStorage::FilepathFromKey(const std::string& key) const {
    return Paths::Join({_directory, Paths::Filename(key)});
}

void FileStorage::WriteThroughBuffer(const std::string& key, std::istream& data, const CancellationToken& token) const {
    const std::string target = FilepathFromKey(key);
    // The buffer lies beside the target, so the commit need not cross file systems.
    const std::string buffer = FilepathFromKey(RandomFilename());
    try {
        fs::create_directories(fs::path(target).parent_path());
        CopyToFile(data, buffer, token);
        Platform::CommitFile(buffer, target);
    } catch (...) {
        CleanUpBuffer(buffer, _logger);
        throw;
    }
}

Task<> FileStorage::WriteAsync(FileStorage storage, std::string key, InputStream data, CancellationToken token) {
    const std::string path = storage.FilepathFromKey(key);
    // Opening truncates the target before the first suspension, so the old content is gone even if
    // the copy is cancelled later.
    const OutputFile file = OpenForWriting(path);
    // The captured shared pointers keep both streams open to the worker until the copy ends.
    co_await RunOnWorker([data, file, path, token] { CopyInto(*data, *file, path, token); });
}

Task<> FileStorage::WriteThroughBufferAsync(FileStorage storage, std::string key, InputStream data,
                                            CancellationToken token) {
    const std::string target = storage.FilepathFromKey(key);
    const std::string buffer = storage.FilepathFromKey(RandomFilename());
    // True from the moment the buffer is open until it is committed, so a failed open triggers no
    // cleanup.
    bool bufferPending = false;
    try {
        fs::create_directories(fs::path(target).parent_path());
        const OutputFile file = OpenForWriting(buffer);
        bufferPending = true;
        co_await RunOnWorker([data, file, buffer, token] { CopyInto(*data, *file, buffer, token); });
        // Reached only after the whole copy was written and closed, so a failed copy leaves the
        // target as it was.
        Platform::CommitFile(buffer, target);
        bufferPending = false;
    } catch (...) {
        if (bufferPending) {
            CleanUpBuffer(buffer, storage._logger);
        }
        throw;
    }
}

Task<> FileStorage::OnWorker(CancellationToken token, std::function<void(FileStorage&)> work) const {
    return RunOnWorker([storage = FileStorage(_directory, _logger), token, work = std::move(work)]() mutable {
        // The token is looked at once, before the work starts. A Prune that has begun runs to its
        // end.
        token.ThrowIfCancellationRequested();
        work(storage);
    });
}

} // namespace VORN
