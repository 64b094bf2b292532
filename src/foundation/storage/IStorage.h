#pragma once

#include <string>
#include <vector>

#include "core/Task.h"
#include "foundation/storage/Convert.h"

namespace VORN {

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

} // namespace VORN
