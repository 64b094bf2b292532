#include "platform/OffscreenDisplay.h"

#include "platform/Screen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace VORN::Platform {
namespace {

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("No OpenGL ES 3 driver was found (EGL error {:#x}).", eglGetError()));
    }
}

} // namespace

struct OffscreenDisplay::Egl {
    EGLDisplay Connection = Connect();
    EGLSurface Surface = EGL_NO_SURFACE;
    EGLContext Context = EGL_NO_CONTEXT;

    static EGLDisplay Connect() {
        PrepareDriver();
        return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }

    // The connection stays initialised: terminating it unloads the driver, which the next display would load again.
    ~Egl() {
        eglMakeCurrent(Connection, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(Connection, Context);
        eglDestroySurface(Connection, Surface);
    }
};

OffscreenDisplay::OffscreenDisplay(int width, int height) : _egl(std::make_unique<Egl>()) {
    // clang-format off
    const EGLint configAttributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    const EGLDisplay connection = _egl->Connection;
    Require(eglInitialize(connection, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));

    // Deeper colour is listed first, and the window has eight bits.
    EGLConfig configs[256];
    EGLint count = 0;
    Require(eglChooseConfig(connection, configAttributes, configs, std::size(configs), &count));
    const EGLConfig* const config = std::find_if(configs, configs + count, [&](EGLConfig candidate) {
        EGLint bits = 0;
        return eglGetConfigAttrib(connection, candidate, EGL_RED_SIZE, &bits) && bits == 8;
    });
    Require(config != configs + count);

    _egl->Surface = eglCreatePbufferSurface(connection, *config, surfaceAttributes);
    _egl->Context = eglCreateContext(connection, *config, EGL_NO_CONTEXT, contextAttributes);
    Require(_egl->Surface && _egl->Context && eglMakeCurrent(connection, _egl->Surface, _egl->Surface, _egl->Context));
    Screen::SetSize(width, height);
}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Present() {
    glFinish();
}

} // namespace VORN::Platform
