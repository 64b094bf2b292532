#pragma once

#include "core/Type.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VORN {

class ISettingsReader;
class ISettingsReadWriter;

struct SettingsBaseAttribute : Attribute {
    explicit SettingsBaseAttribute(std::string id) : ID(std::move(id)) {}

    std::string ID; ///< The file is "<id>.json". When it is empty, the record's name serves.
};

/// Marks a settings record: `type.Attribute(SettingsAttribute("ui_settings"));`.
struct SettingsAttribute : SettingsBaseAttribute {
    using SettingsBaseAttribute::SettingsBaseAttribute;
};

/// Texts for editing tools.
struct SettingsPresentationAttribute : Attribute {
    SettingsPresentationAttribute(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}

    std::string Title;
    std::string Description;
};

/// For a record that decides itself how a file's values combine with its own.
template <class T>
class ISettingsMergable {
public:
    /// In `other`, every field that the file leaves out is zero or empty.
    virtual void MergeSettings(const T& other) = 0;

protected:
    ~ISettingsMergable() = default;
};

/// Builds settings records from their defaults and their files, and keeps one of each type. Any thread may fetch.
class SettingsManager {
public:
    /// The readers are applied from the last to the first, so the first one wins.
    SettingsManager(std::shared_ptr<ISettingsReadWriter> writer, std::vector<std::shared_ptr<ISettingsReader>> readers);

    /// Throws when T has no SettingsAttribute. A file that cannot be used is skipped.
    template <class T>
    Shared<T> Fetch(bool fresh = false) {
        Merge merge = nullptr;
        if constexpr (std::is_base_of_v<ISettingsMergable<T>, T>) {
            merge = [](void* target, const void* source) {
                static_cast<T*>(target)->MergeSettings(*static_cast<const T*>(source));
            };
        }
        return std::static_pointer_cast<T>(Fetch(TypeOf<T>(), merge, fresh));
    }

private:
    using Merge = void (*)(void* target, const void* source);

    std::shared_ptr<void> Fetch(const Type& type, Merge merge, bool fresh);
    std::shared_ptr<void> Build(const Type& type, Merge merge) const;

    std::shared_ptr<ISettingsReadWriter> _writer;
    std::vector<std::shared_ptr<ISettingsReader>> _readers;
    std::mutex _cacheMutex;
    std::map<const Type*, std::shared_ptr<void>> _cache;
};

/// Read-only settings: the coded defaults, then "settings/<id>.json" of the built-in data, then the same file of the
/// data folder. A file that leaves out a number or a flag zeroes it (see DefaultValue); text and lists are kept.
class Settings {
public:
    /// The one shared instance. `fresh` reads the files again, into a new one.
    template <class T>
    static Shared<T> Fetch(bool fresh = false) {
        return Manager().Fetch<T>(fresh);
    }

    static SettingsManager& Manager();
    static std::vector<std::shared_ptr<ISettingsReader>> GetReadersForEnvironment();
    static std::shared_ptr<ISettingsReadWriter> GetWriterForEnvironment();
};

} // namespace VORN
