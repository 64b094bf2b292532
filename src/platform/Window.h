#pragma once

#include "platform/Display.h"

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace VORN::Platform {

class PartCopier;

/// The game's resizable desktop window. The mouse is the finger, arrows and WASD swipe, Space double-taps and Escape
/// is the back key. Minimising pauses the application, and closing quits it.
class Window final : public Display {
public:
    /// Without a size it is a portrait window that fits the desktop. Throws, with a line for the player, when there
    /// is no display or no OpenGL ES 3 driver.
    explicit Window(std::optional<glm::ivec2> size = std::nullopt);
    ~Window() override;

    void PumpEvents() override;
    void Present() override;
    void Present(std::span<const PixelRect> changed) override;
    bool KeepsPicture() const override { return _partCopier != nullptr; }

private:
    /// Keeps SDL's video system alive, also when the constructor gives up half-way.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ShowWaitingAlerts();
    void Measure();
    glm::vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    glm::vec2 _pixelsPerPoint{1, 1};
    std::unique_ptr<PartCopier> _partCopier; ///< Null where the driver swaps frames.
};

} // namespace VORN::Platform
