#pragma once

#include "foundation/logging/Log.h"
#include "foundation/storage/IStorage.h"

#include <string>
#include <vector>

namespace VORN {

class FileNotFoundException : public IOException {
public:
    explicit FileNotFoundException(std::string path) : IOException("File not found: " + path), Path(std::move(path)) {}

    std::string Path;
};

/// One file for each key, holding exactly the bytes written, in a directory that the first write creates. It keeps
/// no state: copies are interchangeable, the forms without a token may run on any thread, and the tasks do not need
/// it to live. Delete, Prune and Clear run wholly on a worker; an asynchronous write opens its file in the call, copies
/// on a worker and finishes back on the main thread. Tasks that overlap end in any order.
///
/// The keys "", "." and ".." name the folder or its parent, never a file: they read as missing, deleting them does
/// nothing and a write to them fails with the file system's error.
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
    static Task<> WriteAsync(FileStorage storage, std::string key, InputStream data, CancellationToken token);
    static Task<> WriteThroughBufferAsync(FileStorage storage, std::string key, InputStream data,
                                          CancellationToken token);
    Task<> OnWorker(CancellationToken token, std::function<void(FileStorage&)> work) const;

    std::string _directory;
    Log _logger;
};

} // namespace VORN
