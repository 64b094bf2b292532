/*
 * Opens the window with its OpenGL ES context, turns SDL events into game input and application
 * signals, and puts finished frames on the screen. The constructor sets up video, window and
 * context in that order and ends by measuring. PumpEvents then drains the event queue through
 * Handle and shows waiting alerts last. Measure keeps the ratio of pixels to points that ToScreen
 * needs for pointer positions, so it runs again when the size or the display changes. Both Present
 * methods depend on whether a part copier was found.
 */
#include "platform/Window.h"

#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Input.h"
#include "platform/PartCopier.h"
#include "platform/Screen.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace VORN::Platform {
namespace {

constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 320;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

// The height decides and the width follows in the default proportion, multiplied before dividing
// so that the integers keep their precision. A usable height of 1000 gives 900, if the default is
// not smaller; one of 300 gives 270, which is raised to 320. When the desktop cannot be measured,
// the default stands.
glm::ivec2 SizeThatFitsTheDesktop() {
    int height = Screen::DefaultHeight;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::clamp(usable.h * 9 / 10, MinimumHeight, height); // leaves room for the title bar
    }
    return {height * Screen::DefaultWidth / Screen::DefaultHeight, height};
}

// SDL reads these attributes when it creates the window and the context, so the constructor calls
// this before either.
void RequestOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// By position on the keyboard, so that WASD is a cross in every layout.
Key KeyAt(const SDL_Keysym& key) {
    switch (key.scancode) {
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return (key.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_F12: return Key::F12;
    default: return Key::Other;
    }
}

/// Modifiers alone, and keys that the system keeps, press nothing.
bool IsModifierOrSystemKey(SDL_Keycode key) {
    // The modifier keycodes run in one block from left Ctrl to the right GUI key. Left Ctrl is
    // taken out again because the game has a key for it.
    return (key >= SDLK_LCTRL && key <= SDLK_RGUI && key != SDLK_LCTRL) || key == SDLK_CAPSLOCK ||
           key == SDLK_NUMLOCKCLEAR || key == SDLK_SCROLLLOCK || key == SDLK_PRINTSCREEN || key == SDLK_MODE ||
           key == SDLK_APPLICATION || key == SDLK_UNKNOWN;
}

// Handles editing only; typed characters arrive separately as SDL_TEXTINPUT. Pasting goes by the
// letter, not the position, so it follows the keyboard layout.
void HandleEditKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
        return Input::QueueText(Clipboard::Text());
    }
    switch (key.sym) {
    case SDLK_BACKSPACE: return Input::QueueEditKey(EditKey::Backspace);
    case SDLK_DELETE: return Input::QueueEditKey(EditKey::Delete);
    case SDLK_LEFT: return Input::QueueEditKey(EditKey::Left);
    case SDLK_RIGHT: return Input::QueueEditKey(EditKey::Right);
    case SDLK_HOME: return Input::QueueEditKey(EditKey::Home);
    case SDLK_END: return Input::QueueEditKey(EditKey::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::QueueEditKey(EditKey::Enter);
    default: return;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyAt(event.keysym);
    // A picture can be taken while a name is typed, and Tab goes on to the next field; "0" types.
    const bool typing = Input::IsTextInputActive() && key != Key::Escape && key != Key::LeftControl &&
                        key != Key::F12 && key != Key::Tab && key != Key::BackTab;
    // Comes before the test for repeats, so a held Backspace goes on deleting.
    if (typing) {
        HandleEditKey(event.keysym);
    } else if (event.repeat) {
        Input::QueueKeyRepeat(key);
    } else if (!IsModifierOrSystemKey(event.keysym.sym)) {
        Input::QueueKey(key);
    }
}

/// Keeps input methods, which swallow keys and show candidate lists, out of the way while nothing is being typed.
void FollowTextInput() {
    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace

Window::Video::Video() {
    PrepareDriver();
    // Without this, SDL turns SIGINT and SIGTERM into a quit event. SDL_Init reads the hint, so it
    // is set first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

// Members are made in the order of their declaration and destroyed in reverse: the context goes
// before its window, and SDL's video system last. This also holds when the body throws, although
// ~Window does not run then.
Window::Window(std::optional<glm::ivec2> size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    RequestOpenGlEs3();
    const glm::ivec2 points = size.value_or(SizeThatFitsTheDesktop());
    _window.reset(SDL_CreateWindow(Application::ProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                                   points.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        Fail("No OpenGL ES 3 driver was found");
    }
    // A window asked for smaller than the minimum keeps its own size as the limit: 100 by 200
    // gives a minimum of 100 by 200, not 180 by 320.
    SDL_SetWindowMinimumSize(_window.get(), std::min(points.x, MinimumWidth), std::min(points.y, MinimumHeight));
    // A late frame is shown at once where the driver can do that; waiting would halve the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    _partCopier = PartCopier::For(_window.get());
    Measure();
}

// Defaulted here because unique_ptr needs the complete PartCopier to delete it, and the header
// only declares that class.
Window::~Window() = default;

void Window::PumpEvents() {
    FollowTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    ShowWaitingAlerts();
}

void Window::Present() {
    if (_partCopier) {
        return _partCopier->Copy({0, 0, Screen::Width(), Screen::Height()});
    }
    SDL_GL_SwapWindow(_window.get());
}

void Window::Present(std::span<const PixelRect> changed) {
    // Swapping buffers cannot show a single part, so the whole frame is presented instead.
    if (!_partCopier) {
        return Present();
    }
    for (const PixelRect& part : changed) {
        _partCopier->Copy(part);
    }
}

// A touch screen needs no case of its own: SDL reports its first finger as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return Application::LowMemory.Raise();
    case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_MOUSEMOTION: return Input::QueuePointerMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const glm::vec2 position = ToScreen(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? Input::QueuePointerDown(position) : Input::QueuePointerUp(position);
        }
        return;
    default: return;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
    case SDL_WINDOWEVENT_EXPOSED: return LosePicture();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    // A minimised window can come back maximised, so that ends the pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    default: return;
    }
}

void Window::ShowWaitingAlerts() {
    while (const auto alert = Alerts::TakeNext()) {
        const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, alert->ConfirmLabel.c_str()};
        const SDL_MessageBoxData box{
            SDL_MESSAGEBOX_WARNING, _window.get(), alert->Title.c_str(), alert->Body.c_str(), 1, &button, nullptr};
        int pressed = 0;
        // Blocks until the box is closed, so waiting alerts appear one after another. The answer
        // is not looked at: OnConfirm runs however the box went away.
        SDL_ShowMessageBox(&box, &pressed);
        if (alert->OnConfirm) {
            alert->OnConfirm();
        }
    }
}

void Window::Measure() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // The two sizes differ on high-density displays: 400 points drawn with 800 pixels give a
    // factor of 2.
    _pixelsPerPoint = glm::vec2(pixels) / glm::vec2(points);
    Screen::SetSize(pixels.x, pixels.y);

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    Screen::SetRefreshRate(mode.refresh_rate);
}

// SDL counts from the top in points, the game from the bottom in pixels. With a factor of 2 and a
// screen height of 1600, the mouse at (10, 20) becomes (20, 1560).
glm::vec2 Window::ToScreen(int x, int y) const {
    const glm::vec2 fromTop = glm::vec2(x, y) * _pixelsPerPoint;
    return {fromTop.x, static_cast<float>(Screen::Height()) - fromTop.y};
}

} // namespace VORN::Platform
