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

bool NamesAFile(const std::string& key) {
    return !key.empty() && key != "." && key != "..";
}

/// Eight characters, a dot and three more.
std::string RandomFilename() {
    constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = SecureRandomBytes(12);
    for (char& character : name) {
        character = Characters[static_cast<uint8_t>(character) % Characters.size()];
    }
    name[8] = '.';
    return name;
}

void CopyToFile(std::istream& data, const fs::path& path, const CancellationToken& token) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    std::vector<char> chunk(CopyBufferSize);
    // Through the stream's buffer, because the stream itself would swallow an error of its source.
    while (file) {
        token.ThrowIfCancellationRequested();
        const std::streamsize count = data.rdbuf()->sgetn(chunk.data(), CopyBufferSize);
        if (count <= 0) {
            file.close();
            break;
        }
        file.write(chunk.data(), count);
    }
    if (!file) {
        Platform::ThrowFileError("cannot write", path);
    }
}

} // namespace

bool FileStorage::Exists(const std::string& key) const {
    return NamesAFile(key) && SystemFile::GetWrapper().Exists(FilepathFromKey(key));
}

Task<InputStream> FileStorage::ReadStream(const std::string& key, CancellationToken token) const {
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
    return OnWorker(token, [=](FileStorage& storage) { CopyToFile(*data, storage.FilepathFromKey(key), token); });
}

Task<> FileStorage::WriteTransactional(std::string key, InputStream data, CancellationToken token) {
    return OnWorker(token, [=](FileStorage& storage) { storage.WriteThroughBuffer(key, *data, token); });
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
    if (!SystemDirectory::GetWrapper().Exists(directory)) {
        return;
    }
    std::set<std::string> kept;
    for (const std::string& key : keysToKeep) {
        kept.insert(Paths::Filename(key));
    }
    for (const fs::path file : SystemDirectory::GetWrapper().GetFiles(directory)) {
        if (!kept.contains(file.filename())) {
            fs::remove(file);
        }
    }
}

std::string FileStorage::FilepathFromKey(const std::string& key) const {
    if (!NamesAFile(key)) {
        throw ArgumentException("\"" + key + "\" cannot be a storage key.");
    }
    return Paths::Join({_directory, Paths::Filename(key)});
}

void FileStorage::WriteThroughBuffer(const std::string& key, std::istream& data, const CancellationToken& token) const {
    const std::string target = FilepathFromKey(key);
    const std::string buffer = FilepathFromKey(RandomFilename());
    try {
        CopyToFile(data, buffer, token);
        Platform::CommitFile(buffer, target);
    } catch (...) {
        std::error_code error;
        if (SystemFile::GetWrapper().Exists(buffer) && !fs::remove(buffer, error)) {
            _logger.Warning("Unable to cleanup buffer file: " + buffer);
        }
        throw;
    }
}

Task<> FileStorage::OnWorker(CancellationToken token, std::function<void(FileStorage&)> work) const {
    return RunOnWorker([storage = FileStorage(_directory, _logger), token, work = std::move(work)]() mutable {
        token.ThrowIfCancellationRequested();
        work(storage);
    });
}

} // namespace VORN
