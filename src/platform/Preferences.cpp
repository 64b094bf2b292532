#include "platform/Preferences.h"

#include "core/EngineLog.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <fmt/format.h>
#include <mutex>

namespace VORN::Platform {
namespace {

struct Store {
    std::filesystem::path File;
    KeyValues Saved;
    KeyValues Values;
};

std::mutex mutex;
Store sharedStore;

/// Runs `use` on the store of the present data folder, under the lock.
template <class Use>
auto WithStore(Use use) {
    const std::scoped_lock lock(mutex);
    Store& store = sharedStore;
    if (auto file = Folders::Persistent() / "preferences.txt"; file != store.File) {
        store.Values = store.Saved = ReadKeyValues(file);
        store.File = std::move(file);
    }
    return use(store);
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return WithStore([&](const Store& store) { return store.Values.contains(key); });
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return WithStore([&](const Store& store) {
        const auto found = store.Values.find(key);
        return found != store.Values.end() ? found->second : std::string(fallback);
    });
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return TryParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return TryParseFloat(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    WithStore([&](Store& store) { store.Values[std::string(key)] = value; });
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    WithStore([&](Store& store) { store.Values.erase(std::string(key)); });
}

void Preferences::DeleteAll() {
    WithStore([](Store& store) { store.Values.clear(); });
}

void Preferences::Save() {
    WithStore([](Store& store) {
        if (store.Values == store.Saved) {
            return;
        }
        try {
            WriteKeyValues(store.File, store.Values);
            store.Saved = store.Values;
        } catch (const std::filesystem::filesystem_error& error) {
            EngineLog::Error(std::string("The preferences were not saved: ") + error.what());
        }
    });
}

} // namespace VORN::Platform
