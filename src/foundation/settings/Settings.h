#pragma once

#include "foundation/settings/SettingsManager.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VORN {

class ISettingsReader;
class ISettingsReadWriter;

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
