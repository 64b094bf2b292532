#include "engine/render/RenderPipeline.h"

#include "core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Display.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace VORN {
namespace {

/// Multisampling more than doubles the cost of drawing in software, which then cannot keep to a frame's time; and
/// its buffers would be the largest the game holds. So it smooths only on a graphics processor.
int SamplesFor(const GraphicsDevice& device) {
    return RenderSettings::Current().Samples.value_or(device.IsSoftware() ? 1 : 4);
}

/// A sheet from -1 to 1 at z = 1, fine enough for the sky's gradient to be worked out at its vertices.
MeshData SkySheet() {
    constexpr std::uint32_t Columns = 3;
    constexpr std::uint32_t Rows = 16;
    MeshData sheet;
    for (std::uint32_t row = 0; row <= Rows; ++row) {
        for (std::uint32_t column = 0; column <= Columns; ++column) {
            const auto at = static_cast<std::uint32_t>(sheet.Vertices.size());
            sheet.Vertices.push_back({Vec3(Vec2(column, row) / Vec2(Columns, Rows) * 2.0f - 1.0f, 1)});
            if (row < Rows && column < Columns) {
                const std::uint32_t above = at + Columns + 1;
                sheet.Indices.insert(sheet.Indices.end(), {at, above, above + 1, above + 1, at + 1, at});
            }
        }
    }
    return sheet;
}

PixelRect WholeScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

bool CoversScreen(const Camera* camera) {
    return !camera->TargetTexture && camera->Clear <= CameraClear::SolidColor &&
           camera->PixelViewport() == WholeScreen();
}

bool DrawsPerspectiveOnScreen(const Camera* camera) {
    return !camera->TargetTexture && !camera->Orthographic;
}

/// Goes through a frame's passes. With no device it only counts.
class FrameDrawer {
public:
    GraphicsDevice* Device() {
        if (_device && !_device->IsLive()) {
            _device.reset();
        }
        if (!_device && Platform::Display::Current()) {
            _device = std::make_unique<GraphicsDevice>();
        }
        return _device.get();
    }

    void DrawFrame() {
        Stats = {};
        SortCameras();

        // Cameras before the last one that covers the screen cannot be seen. Flat ones after the last perspective
        // one have no edges to smooth, and are spared the cost.
        const auto afterLast = [this](auto test) {
            return std::find_if(_cameras.rbegin(), _cameras.rend(), test).base();
        };
        const auto afterCover = afterLast(CoversScreen);
        const auto afterSmoothed = afterLast(DrawsPerspectiveOnScreen);
        const bool isCovered = afterCover != _cameras.begin();
        const auto firstSeen = afterCover - isCovered;
        if (Device()) {
            _device->BeginFrame(SamplesFor(*_device), afterSmoothed > firstSeen);
        }
        if (!isCovered) {
            _list.Begin({}, {});
            RunPass({.viewport = WholeScreen(), .clearColor = Colors::Black});
        }

        for (auto at = _cameras.begin(); at != _cameras.end(); ++at) {
            Camera& camera = **at;
            SetCameraValues(camera);
            for (const Shared<CommandBuffer>& buffer : camera.CommandBuffers()) {
                DrawCommands(camera, *buffer);
            }
            if (at >= firstSeen || camera.TargetTexture) {
                DrawCamera(camera);
            }
            if (_device && at + 1 == afterSmoothed) {
                _device->ResolveScreen();
            }
        }
        DrawOverlay();
    }

    /// The cameras that draw on the screen, and the overlay, once more into `target`, whose size is `scale` times
    /// the screen's. The frame's own figures stay as they were.
    void DrawInto(const RenderTexture& target, int scale) {
        const FrameStats frameStats = Stats;
        SortCameras();
        _list.Begin({}, {});
        RunPass({.target = &target, .viewport = {0, 0, target.Width(), target.Height()}, .clearColor = Colors::Black});
        for (Camera* camera : _cameras) {
            if (!camera->TargetTexture) {
                SetCameraValues(*camera);
                DrawCamera(*camera, &target, scale);
            }
        }
        DrawOverlay(&target, scale);
        Stats = frameStats;
    }

    FrameStats Stats;
    Event<DrawList&> Overlay;
    std::vector<std::pair<int, std::function<void(Bitmap)>>> Captures;

private:
    struct Pass {
        const RenderTexture* target = nullptr;
        PixelRect viewport;
        Mat4 viewProjection{1};
        std::optional<Color> clearColor;
        bool clearDepth = true;
    };

    /// By insertion: it keeps equal depths in order without the buffer that a stable sort allocates.
    void SortCameras() {
        _cameras.clear();
        for (Camera* camera : Camera::Active()) {
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth, {}, &Camera::Depth), camera);
        }
    }

    void SetCameraValues(const Camera& camera) {
        static const PropertyId CameraPosition = "_CameraPosition";
        static const PropertyId BendAxis = "_BendAxis";
        static const PropertyId FogRange = "_FogRange";
        static const PropertyId FogColor = "_FogColor";
        static const PropertyId TimeId = "_Time";
        const RenderSettings& settings = RenderSettings::Current();
        const float fogDepth = settings.FogEndDistance - settings.FogStartDistance;
        const bool fogged = camera.BendAndFog && !camera.Orthographic && fogDepth > 0;
        _cameraValues.SetVector(CameraPosition, Vec4(camera.GetTransform().Position(), 1));
        _cameraValues.SetVector(BendAxis, Vec4(camera.BendAxis(), 0));
        _cameraValues.SetVector(FogRange, fogged ? Vec4(1, -settings.FogStartDistance, 0, 0) / fogDepth : Vec4(0));
        _cameraValues.SetColor(FogColor, settings.FogColor);
        _cameraValues.SetFloat(TimeId, static_cast<float>(Time::Now()));
    }

    void DrawCommands(const Camera& camera, const CommandBuffer& buffer) {
        if (!buffer.Target) {
            return;
        }
        _list.Begin(camera.GetTransform().Position(), camera.GetTransform().Rotation());
        for (const Ref<Renderer>& renderer : buffer.Renderers) {
            if (renderer) {
                renderer->Submit(_list);
            }
        }
        RunPass({.target = buffer.Target.get(),
                 .viewport = {0, 0, buffer.Target->Width(), buffer.Target->Height()},
                 .viewProjection = buffer.Projection.value_or(camera.ProjectionMatrix()) * camera.ViewRotation(),
                 .clearColor = Color{0, 0, 0, 0}});
    }

    static PixelRect Scaled(const PixelRect& rect, int scale) {
        return {rect.X * scale, rect.Y * scale, rect.Width * scale, rect.Height * scale};
    }

    /// `screen` in place of the screen, at `scale` times its size.
    void DrawCamera(Camera& camera, const RenderTexture* screen = nullptr, int scale = 1) {
        const Vec3 eye = camera.GetTransform().Position();
        const ViewVolume volume = camera.Volume();
        _list.Begin(eye, camera.GetTransform().Rotation());
        for (Renderer* renderer : Renderer::Active()) {
            if (camera.Draws(*renderer) && renderer->IsInside(volume, eye) && !renderer->IsOutOfSight(camera)) {
                renderer->Submit(_list);
            }
        }
        AddSky(camera);
        camera.Drawing.Raise(_list);

        const bool clearsColor = camera.Clear <= CameraClear::SolidColor;
        RunPass({.target = camera.TargetTexture ? camera.TargetTexture.get() : screen,
                 .viewport = camera.TargetTexture ? camera.PixelViewport() : Scaled(camera.PixelViewport(), scale),
                 .viewProjection = camera.ProjectionMatrix() * camera.ViewRotation(),
                 .clearColor = clearsColor ? std::optional(camera.BackgroundColor) : std::nullopt,
                 .clearDepth = camera.Clear != CameraClear::Nothing});
    }

    /// The sky's queue puts it after the opaque things, so only the pixels that they left are shaded.
    void AddSky(const Camera& camera) {
        const Shared<Material>& sky = RenderSettings::Current().Skybox;
        if (!sky || camera.Clear != CameraClear::Skybox || camera.Orthographic) {
            return;
        }
        constexpr float Distance = 100;
        constexpr float Overscan = 1.02f;
        const Mat4 projection = camera.ProjectionMatrix();
        Mat4 placement = glm::scale(glm::mat4_cast(_list.EyeRotation()),
                                    Vec3(Overscan / projection[0][0], Overscan / projection[1][1], 1) * Distance);
        placement[3] = Vec4(_list.Eye(), 1);
        _list.Add(_skySheet, 0, *sky, placement, _list.Eye(), 0);
    }

    void DrawOverlay(const RenderTexture* screen = nullptr, int scale = 1) {
        _list.Begin({}, {});
        Overlay.Raise(_list);
        const Vec2 size(Screen::Width(), Screen::Height());
        RunPass({.target = screen,
                 .viewport = Scaled(WholeScreen(), scale),
                 .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y)});
    }

    void RunPass(const Pass& pass) {
        _list.Finish();
        for (const auto& call : _list.Calls()) {
            Stats.Triangles += static_cast<int>(call.Range.IndexCount / 3 * call.InstanceCount);
            ++Stats.Draws;
        }
        if (!_device) {
            return;
        }
        _device->BeginPass(pass.target, pass.viewport);
        _device->Clear(pass.clearColor, pass.clearDepth);
        _device->Draw(_list, pass.viewProjection, _cameraValues, RenderSettings::Current().Globals);
        _device->EndPass();
    }

    std::unique_ptr<GraphicsDevice> _device;
    std::vector<Camera*> _cameras;
    DrawList _list;
    ShaderProperties _cameraValues;
    Mesh _skySheet{SkySheet()};
};

FrameDrawer& Drawer() {
    static FrameDrawer drawer;
    return drawer;
}

const FrameHook drawHook(FramePhase::Render, &RenderPipeline::Draw);
const FrameHook shutdownHook(FramePhase::Shutdown, [] { RenderSettings::Current() = {}; });

} // namespace

RenderSettings::RenderSettings() {
    Globals.SetVector("_LightDirection", {-0.45f, 0.75f, -0.5f, 0});
    Globals.SetFloat("_LightDirect", 0.3f);
    Globals.SetFloat("_LightAmbient", 0.78f);
    Globals.SetColor("_SunColor", {1, 0.96f, 0.86f});
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderPipeline::Draw() {
    FrameDrawer& drawer = Drawer();
    if (Platform::Display::Current()) {
        drawer.DrawFrame();
    }
    for (auto& [scale, done] : std::exchange(drawer.Captures, {})) {
        const RenderTexture target(Screen::Width() * scale, Screen::Height() * scale);
        if (drawer.Device()) {
            drawer.DrawInto(target, scale);
        }
        done(ReadPixels(&target));
    }
}

void RenderPipeline::CaptureScreen(int scale, std::function<void(Bitmap)> done) {
    Drawer().Captures.emplace_back(std::max(scale, 1), std::move(done));
}

FrameStats RenderPipeline::Stats() {
    if (!Platform::Display::Current()) {
        Drawer().DrawFrame();
    }
    return Drawer().Stats;
}

Bitmap RenderPipeline::ReadPixels(const RenderTexture* target) {
    Bitmap image{target ? target->Width() : Screen::Width(), target ? target->Height() : Screen::Height(), {}};
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 4);
    if (GraphicsDevice* device = Drawer().Device()) {
        device->Read(target, image);
    }
    return image;
}

bool RenderPipeline::WarmUp(const Shader& shader, std::span<const PropertyId> keywords, bool textured) {
    GraphicsDevice* device = Drawer().Device();
    return device && device->WarmUp(shader, keywords, textured);
}

Event<DrawList&>& RenderPipeline::DrawingOverlay() {
    return Drawer().Overlay;
}

} // namespace VORN
