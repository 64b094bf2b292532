/*
 * Answers records from `_cache` first and from the storage after that, with the parser passed in
 * as a function, so that none of this depends on a record's type. An empty `std::any` stands for
 * no usable record, which the `Read` templates turn into the fallback. The blocking and the
 * awaited read share `ParseRecord`, which caches what a file gave.
 */
#include "content/vantor/StateManager.h"

#include "content/vantor/ParsingException.h"

namespace VORN::Vantor {

std::any DefaultStateManager::ReadRecord(const std::string& key, Parser parse) {
    if (const auto cached = _cache.find(key); cached != _cache.end())
        return cached->second;
    // A missing file is not logged and not cached, so a later read looks again.
    if (!_storage->Exists(key))
        return {};
    std::string json;
    try {
        json = Convert::ToBytes(_storage->ReadStream(key));
    } catch (...) {
        _logger.Error("Error reading configuration: " + key + ", returning fallback");
        _logger.Exception(std::current_exception());
        return {};
    }
    return ParseRecord(key, json, parse);
}

Task<std::any> DefaultStateManager::ReadRecord(std::string key, Parser parse, CancellationToken token) {
    if (const auto cached = _cache.find(key); cached != _cache.end())
        co_return cached->second;
    if (!_storage->Exists(key))
        co_return std::any();
    std::string json;
    try {
        json = Convert::ToBytes(co_await _storage->ReadStream(key, token));
    } catch (...) {
        _logger.Error("Error reading configuration: " + key + ", returning fallback");
        _logger.Exception(std::current_exception());
        co_return std::any();
    }
    co_return ParseRecord(key, json, parse);
}

std::any DefaultStateManager::ParseRecord(const std::string& key, const std::string& json, Parser parse) {
    if (json.empty()) {
        _logger.Warning("Configuration file was empty: " + key + ", returning fallback");
        return {};
    }
    try {
        // The right side is evaluated first, so a parser that throws leaves no entry behind. A
        // JSON `null` gives an empty `std::any` that is cached, and later reads give the fallback
        // without opening the file.
        return _cache[key] = parse(json);
    } catch (const ParsingException&) {
        _logger.Warning("Configuration file is not valid json: " + key + ", returning fallback");
    } catch (...) {
        _logger.Error("Error reading configuration: " + key + ", returning fallback");
        _logger.Exception(std::current_exception());
    }
    return {};
}

Task<> DefaultStateManager::WriteRecord(std::string key, std::function<std::string()> serialize,
                                        CancellationToken token) {
    // Declared outside the `try` to be awaited after it: the log lines cover serializing and
    // starting the write, while a failure of the awaited task goes straight to the caller.
    Task<> write;
    try {
        write = _storage->WriteTransactional(key, Convert::ToStream(serialize()), token);
    } catch (...) {
        _logger.Error("Error writing configuration: " + key);
        _logger.Exception(std::current_exception());
        throw;
    }
    co_await write;
}

Task<> DefaultStateManager::Clear(std::string key, CancellationToken token) {
    // Forgotten first, so the next read asks the storage even if deleting fails.
    _cache.erase(key);
    return _storage->Delete(std::move(key), token);
}

} // namespace VORN::Vantor
