#pragma once

#include "core/Attributed.h"
#include "core/Type.h"
#include "foundation/singletons/Singleton.h"
#include "tools/debug/ParamInfo.h"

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
