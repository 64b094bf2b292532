#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "foundation/storage/Convert.h"

#include <string>
#include <vector>

namespace VORN {

class FileNotFoundException : public IOException {
public:
    explicit FileNotFoundException(std::string path) : IOException("File not found: " + path), Path(std::move(path)) {}

    std::string Path;
};

/// Blobs by key. The forms that take a token are for the main thread. A write reads its stream from where it stands
/// to its end; leave the stream alone until the task has ended.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual bool Exists(const std::string& key) const = 0;
    /// Both forms throw FileNotFoundException at the call; the task has already ended.
    virtual Task<InputStream> ReadStream(const std::string& key, CancellationToken token) const = 0;
    virtual InputStream ReadStream(const std::string& key) const = 0;
    /// A failure leaves the entry cut short.
    virtual Task<> Write(std::string key, InputStream data, CancellationToken token) = 0;
    /// Whatever happens, even to the process, the entry is wholly old or wholly new.
    virtual Task<> WriteTransactional(std::string key, InputStream data, CancellationToken token) = 0;
    /// A missing entry is no error.
    virtual Task<> Delete(std::string key, CancellationToken token) = 0;
    /// Deletes every other entry.
    virtual Task<> Prune(std::vector<std::string> keysToKeep, CancellationToken token) = 0;
    virtual Task<> Clear(CancellationToken token) = 0;
};

/// One file for each key, holding exactly the bytes written, in a directory that the first write creates. It keeps
/// no state: copies are interchangeable, the forms without a token may run on any thread, and the tasks, which run on
/// a worker, do not need it to live. Tasks that overlap end in any order.
///
/// The keys "", "." and ".." name no file: they do not exist, and anything else done with them throws.
class FileStorage : public IStorage {
public:
    explicit FileStorage(std::string directory, Log logger = {})
        : _directory(std::move(directory)), _logger(std::move(logger)) {}

    bool Exists(const std::string& key) const override;
    Task<InputStream> ReadStream(const std::string& key, CancellationToken token) const override;
    InputStream ReadStream(const std::string& key) const override;
    Task<> Write(std::string key, InputStream data, CancellationToken token) override;
    Task<> WriteTransactional(std::string key, InputStream data, CancellationToken token) override;
    Task<> Delete(std::string key, CancellationToken token) override;
    Task<> Prune(std::vector<std::string> keysToKeep, CancellationToken token) override;
    Task<> Clear(CancellationToken token) override;

    virtual void Write(const std::string& key, const InputStream& data);
    virtual void WriteTransactional(const std::string& key, const InputStream& data);
    virtual void Delete(const std::string& key);
    virtual void Clear();
    /// Subdirectories stay.
    virtual void Prune(const std::vector<std::string>& keysToKeep);

private:
    std::string FilepathFromKey(const std::string& key) const;
    void WriteThroughBuffer(const std::string& key, std::istream& data, const CancellationToken& token) const;
    Task<> OnWorker(CancellationToken token, std::function<void(FileStorage&)> work) const;

    std::string _directory;
    Log _logger;
};

/// Makes storages below one root folder.
class FileStorageFactory {
public:
    FileStorageFactory(Log logger, std::string path) : _logger(std::move(logger)), _root(std::move(path)) {}
    virtual ~FileStorageFactory() = default;

    /// Creates nothing on disk.
    virtual Shared<IStorage> Create(std::vector<std::string> paths) const;

private:
    Log _logger;
    std::string _root;
};

} // namespace VORN
