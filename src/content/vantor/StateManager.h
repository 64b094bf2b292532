#pragma once

#include "content/vantor/VantorJson.h"
#include "core/Cancellation.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace VORN::Vantor {

/// Small records that last between starts, one JSON file to a key. What was once read or written is answered from
/// memory.
class DefaultStateManager {
public:
    DefaultStateManager(Log logger, Shared<IStorage> storage)
        : _logger(std::move(logger)), _storage(std::move(storage)) {}

    /// Never fails: a file that is missing or broken, or a record of another type, gives the fallback.
    template <class T>
    T Read(const std::string& key, T fallback = {}) {
        const std::any record = ReadRecord(key, &Parse<T>);
        const T* value = std::any_cast<T>(&record);
        return value ? *value : fallback;
    }

    /// The same, reading the file without blocking the caller.
    template <class T>
    Task<T> Read(std::string key, T fallback, CancellationToken token) {
        const std::any record = co_await ReadRecord(std::move(key), &Parse<T>, token);
        const T* value = std::any_cast<T>(&record);
        co_return value ? *value : std::move(fallback);
    }

    /// Reads give the value from now on, whatever becomes of the file.
    template <class T>
    Task<> Write(std::string key, T value, CancellationToken token) {
        _cache[key] = value;
        return WriteRecord(std::move(key), [value] { return VantorJson::Serialize(value); }, token);
    }

    Task<> Clear(std::string key, CancellationToken token);

private:
    using Parser = std::any (*)(std::string_view);

    template <class T>
    static std::any Parse(std::string_view json) {
        const std::optional<T> value = VantorJson::Deserialize<T>(json);
        return value ? std::any(*value) : std::any();
    }

    std::any ReadRecord(const std::string& key, Parser parse);
    Task<std::any> ReadRecord(std::string key, Parser parse, CancellationToken token);
    /// What a file's text gives, with the log line of an empty or broken one.
    std::any ParseRecord(const std::string& key, const std::string& json, Parser parse);
    Task<> WriteRecord(std::string key, std::function<std::string()> serialize, CancellationToken token);

    Log _logger;
    Shared<IStorage> _storage;
    std::map<std::string, std::any> _cache;
};

} // namespace VORN::Vantor
