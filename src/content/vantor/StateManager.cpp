#include "content/vantor/StateManager.h"

#include "content/vantor/ParsingException.h"

namespace VORN::Vantor {

std::any DefaultStateManager::ReadRecord(const std::string& key, std::any (*parse)(std::string_view)) {
    if (const auto cached = _cache.find(key); cached != _cache.end())
        return cached->second;
    if (!_storage->Exists(key))
        return {};
    try {
        if (const std::string json = Convert::ToBytes(_storage->ReadStream(key)); !json.empty())
            return _cache[key] = parse(json);
        _logger.Warning("Configuration file was empty: " + key + ", returning fallback");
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
    _cache.erase(key);
    return _storage->Delete(std::move(key), token);
}

} // namespace VORN::Vantor
