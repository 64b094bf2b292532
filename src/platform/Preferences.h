#pragma once

#include <string>
#include <string_view>

namespace VORN::Platform {

/// A few device-local choices, by key, in "preferences.txt" in the data folder. Any thread may call.
///
/// Changes reach the disk with Save(), which the host also calls when the game loses focus and when it quits. A get
/// gives its fallback when the key is absent or its value is not of that kind.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file atomically, if anything changed. A failure is logged, and the next call tries again.
    static void Save();
};

} // namespace VORN::Platform
