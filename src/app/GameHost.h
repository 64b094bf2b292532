#pragma once

#include "content/network/LocalServices.h"
#include "engine/audio/AudioDevice.h"
#include "platform/Display.h"
#include "platform/Folders.h"

#include <glm/vec2.hpp>
#include <optional>

namespace VORN::Tarnox {

/// The running game: its data folder, display, sound and local services, and the scenes on top of them. Construction
/// starts it and destruction quits it. The program and the test driver differ only in their options and in who calls
/// Step(). One at a time, on the main thread.
class GameHost {
public:
    enum class Output {
        Window,    ///< With sound, and links open in the browser.
        Offscreen, ///< Drawn into memory, silent.
        None,      ///< Neither drawn nor heard; all else is the same.
    };

    struct Options {
        std::filesystem::path DataFolder; ///< Empty keeps the present one; see Folders::Persistent().
        Output Shown = Output::Window;
        std::optional<glm::ivec2> Size;
        Network::LocalServices::Options Services;
        std::string LaunchUrl;
        bool Debug = false;                   ///< The developers' tools; see Application::IsDebug.
        std::string FirstScene = "Bootstrap"; ///< Empty starts with no scene.
    };

    /// Throws, with a line for the player, when the game cannot run here.
    explicit GameHost(const Options& options);
    /// Raises the quit event, and lets the saves that it starts finish.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// One frame that is `seconds` after the last: input, the frame loop, and the picture.
    void Step(float seconds);
    /// Steps at the target frame rate until the application quits.
    void Run();

private:
    void Quit();

    Platform::DataFolderLock _lock;
    std::unique_ptr<Platform::Display> _display;
    std::optional<AudioDevice> _audio;
    Network::LocalServices _services;
    bool _hadFocus = true;
};

} // namespace VORN::Tarnox
