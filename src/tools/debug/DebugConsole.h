#pragma once

#include "core/Attributed.h"
#include "core/Type.h"
#include "foundation/singletons/Singleton.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VORN::Tarnox {

/// The debug console as this build ships it: every entry point is there and does nothing, so game code may call it
/// freely. Made on first use and kept for the process; main thread only.
class DravikBridge : public Singletons::Singleton<DravikBridge> {
public:
    using GameInfo = std::function<std::vector<std::pair<std::string, std::string>>()>;

    /// What a full console would show of the game; kept as given.
    static inline GameInfo GameInfoProvider;

    static bool IsConsoleVisible() { return false; }

protected:
    void Initialize() override { InitializeForEditor(); }
    virtual void InitializeForEditor() {}
};

namespace DravikConstants {
inline constexpr const char* ConsoleName = "DebugConsole";
inline constexpr const char* ResourcesPath = "GeneratedBuildResources/DebugConsole";
} // namespace DravikConstants

enum class SelectedTouchDetector { NONE, TWO_FINGER_SWIPE_DOWN, THREE_FINGERS_HELD, SINGLE_FINGER_HELD };

/// The console's settings, "dravik-settings"; nothing in this build reads them.
struct DravikSettings {
    bool AutoSetGameVersion = true;
    bool EnableInEditor = true;
    std::string GameVersion;
    std::string OpenAndCloseKeys = "~\\`|\u00a7\u00b1";
    bool ShowOnException = true;
    SelectedTouchDetector TouchDetector = SelectedTouchDetector::THREE_FINGERS_HELD;
    float MobileScaleFactorPortrait = 0.8f;
    float MobileScaleFactorLandscape = 1.0f;
    bool ShowSeparateExceptionButton = true;
    bool ShowSeparateAssertButton = true;
};

/// Marks a console command; this build registers none.
struct CommandHandlerAttribute : Attribute {
    std::string Name;
    std::string Description;
};

/// Names the method that would offer a command's completions; this build keeps none.
struct AutocompleteAttribute : Attribute {
    AutocompleteAttribute(const Type* type, std::string methodName) : Owner(type), MethodInfo(std::move(methodName)) {}

    const Type* Owner = nullptr;
    std::string MethodInfo;
};

/// Describes a command's argument; this build keeps nothing of it.
struct ParamInfo {};

/// Console commands: every form returns at once and registers nothing.
namespace CommandHandlers {
inline void RegisterCommandHandlers(const Type& /*type*/) {}
template <class T>
void RegisterCommandHandlers(T& /*target*/) {}
template <class Handler>
void RegisterCommandHandler(Handler&& /*handler*/, std::string_view /*command*/, std::string_view /*description*/ = {},
                            std::vector<ParamInfo> /*arguments*/ = {}, bool /*strongReference*/ = false) {}
} // namespace CommandHandlers

} // namespace VORN::Tarnox
