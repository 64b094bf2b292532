#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class MetaServer { External, Production, Staging, Dev };
enum class GameDataType { Remote, Local };
enum class TutorialDebugState { SkipInEditor, Skip, Default, ForcePlay };

/// A developer's switches, from the settings file "debug_game_settings". The game itself reads only `GameDataType`.
struct DebugInGameSettings {
    static constexpr const char* ProdService = "tarnox-prod";
    static constexpr const char* StagingService = "tarnox-staging";
    static constexpr const char* DevService = "tarnox-dev";

    /// The chosen backend's key in the client manifest's services.
    std::string GetMetaServerKeyOverride(std::string current) const;

    Tarnox::MetaServer MetaServer = Tarnox::MetaServer::External;
    Tarnox::GameDataType GameDataType = Tarnox::GameDataType::Remote; ///< `Local` never asks for an update.
    TutorialDebugState TutorialState = TutorialDebugState::Default;
    std::string Experiment;
    bool DisablePauseOnFocusLoss = false;
    bool EnableRouteTestInEditor = false;
    bool EnableContentTesting = false;
    bool EnableFallbackCharacters = false;
    std::vector<std::string> InjectedPromotionCharacters; ///< Product ids.
    std::vector<std::string> InjectedPromotionBoards;     ///< Product ids.
};

} // namespace VORN::Tarnox
