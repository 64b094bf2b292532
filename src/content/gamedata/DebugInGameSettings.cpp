#include "content/gamedata/DebugInGameSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/settings/SettingsPresentationAttribute.h"

namespace VORN::Tarnox {

std::string DebugInGameSettings::GetMetaServerKeyOverride(std::string current) const {
    switch (MetaServer) {
    case Tarnox::MetaServer::Production: return ProdService;
    case Tarnox::MetaServer::Staging: return StagingService;
    case Tarnox::MetaServer::Dev: return DevService;
    default: return current;
    }
}

VORN_ENUM(MetaServer, External, Production, Staging, Dev);
VORN_ENUM(GameDataType, Remote, Local);
VORN_ENUM(TutorialDebugState, SkipInEditor, Skip, Default, ForcePlay);

VORN_REFLECT(DebugInGameSettings) {
    type.Attribute(SettingsAttribute("debug_game_settings"));
    type.Attribute(SettingsPresentationAttribute("Debug settings", "Different debug settings for the game"));
    FIELDS(MetaServer, GameDataType, TutorialState, Experiment, DisablePauseOnFocusLoss, EnableRouteTestInEditor,
           EnableContentTesting, EnableFallbackCharacters, InjectedPromotionCharacters, InjectedPromotionBoards);
}

} // namespace VORN::Tarnox
