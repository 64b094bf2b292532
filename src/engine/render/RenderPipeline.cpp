#include "engine/render/RenderPipeline.h"

#include "core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnChanges.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelRects.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewVolume.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Display.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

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

bool HoldsOnScreen(const Camera* camera) {
    return !camera->TargetTexture && camera->HoldsBelow;
}

bool DrawsPerspectiveOnScreen(const Camera* camera) {
    return !camera->TargetTexture && !camera->Orthographic;
}

/// Goes through a frame's passes. With no device it only counts. The passes are gathered first and drawn after, so
/// that a frame which would draw the picture already on the screen is not drawn at all: a still screen, such as a
/// paused run, then costs almost nothing.
class FrameDrawer {
public:
    GraphicsDevice* Device() {
        if (_device && !_device->IsLive()) {
            _device.reset();
        }
        if (!_device && Platform::Display::Current()) {
            _device = std::make_unique<GraphicsDevice>();
            _isDeviceNew = true;
        }
        return _device.get();
    }

    void DrawFrame() {
        Stats = {};
        const bool isDeviceNew = Device() && _isDeviceNew;
        StartRecording();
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
        // What a camera that holds what is below it covers is drawn into the held picture, and only when that
        // changes; the screen shows the picture in its place.
        const auto afterHolder = afterLast(HoldsOnScreen);
        const auto holder = afterHolder > firstSeen ? afterHolder - 1 : _cameras.end();
        const bool isHeld = holder != _cameras.end() && holder != firstSeen;
        // On a screen that is not multisampled, what is below is drawn there as on any frame and copied into the
        // held picture, which then needs no depth of its own.
        const bool isHeldFromScreen = isHeld && Device() && SamplesFor(*_device) == 1;
        const bool isHeldNew = isHeld && UpdateHeld(firstSeen, holder, isDeviceNew, !isHeldFromScreen);
        if (!isHeld) {
            _held.reset();
        }
        _heldPasses = 0;
        _heldSerial += isHeldNew;
        const bool isHeldDrawnOnScreen = isHeldNew && isHeldFromScreen;
        const auto firstLive = isHeld && !isHeldDrawnOnScreen ? holder : firstSeen;
        _smoothScreen = afterSmoothed > firstLive;
        if (!isCovered && (!isHeld || isHeldDrawnOnScreen)) {
            List().Begin({}, {});
            RunPass({.viewport = WholeScreen(), .clearColor = Colors::Black});
        }
        if (isHeldNew && !isHeldDrawnOnScreen) {
            List().Begin({}, {});
            RunPass({.target = _held.get(), .viewport = WholeScreen(), .clearColor = Colors::Black});
        }

        for (auto at = _cameras.begin(); at != _cameras.end(); ++at) {
            Camera& camera = **at;
            const bool isUnderHolder = isHeld && at < holder && !camera.TargetTexture;
            _valuesCamera = &camera;
            if (at == holder && isHeldDrawnOnScreen) {
                List().Begin({}, {});
                RunPass({.target = _held.get(),
                         .viewport = WholeScreen(),
                         .clearColor = std::nullopt,
                         .clearDepth = false,
                         .copiesScreen = true});
            } else if (at == holder && isHeld) {
                ShowHeld();
            }
            if (at == holder && isHeld) {
                _heldPasses = _recorded;
            }
            if (isUnderHolder && !isHeldNew) {
                continue;
            }
            for (const Shared<CommandBuffer>& buffer : camera.CommandBuffers()) {
                DrawCommands(camera, *buffer);
            }
            if (isUnderHolder && at >= firstSeen && !isHeldDrawnOnScreen) {
                DrawCamera(camera, _held.get());
            } else if (at >= firstSeen || camera.TargetTexture) {
                DrawCamera(camera);
            }
            if (at + 1 == afterSmoothed && at >= firstLive && _recorded > 0) {
                _slots[_recorded - 1]->resolveScreen = true;
            }
        }
        DrawOverlay();

        if (!Device()) {
            return;
        }
        // Below a holder that is not drawing it anew, what is drawn is not known: the screen settles first.
        if (GraphicsDevice::IsForgettingDropped() && (!isHeld || isHeldNew)) {
            GraphicsDevice::ForgetDroppedUnlike(ShownTextures());
        }
        _device->BeginFrame(SamplesFor(*_device), _smoothScreen); // also lets unused copies of pictures go
        const std::size_t signature = Signature();
        const bool isPictureLost = Platform::Display::Current()->TakePictureLost();
        _isDeviceNew = false;
        const bool isChanged = DrawnChanges::Count() != _lastChanges;
        IsPictureNew = isPictureLost || isDeviceNew || signature != _lastSignature || isChanged;
        _lastSignature = signature;
        _lastChanges = DrawnChanges::Count();
        if (IsPictureNew) {
            ChangedParts = PartsToDraw(isPictureLost || isDeviceNew || isChanged || isHeldNew);
            if (ChangedParts.size() != 1 || ChangedParts.front() != WholeScreen()) {
                _device->ClipScreen(ChangedParts);
            }
            Replay();
            _device->EndFrame();
        }
    }

    /// The cameras that draw on the screen, and the overlay, once more into `target`, whose size is `scale` times
    /// the screen's. The frame's own figures stay as they were.
    void DrawInto(const RenderTexture& target, int scale) {
        const FrameStats frameStats = Stats;
        StartRecording();
        SortCameras();
        List().Begin({}, {});
        RunPass({.target = &target, .viewport = {0, 0, target.Width(), target.Height()}, .clearColor = Colors::Black});
        for (Camera* camera : _cameras) {
            if (!camera->TargetTexture) {
                _valuesCamera = camera;
                DrawCamera(*camera, &target, scale);
            }
        }
        DrawOverlay(&target, scale);
        Replay();
        Stats = frameStats;
        _lastSignature = 0; // the screen's passes have given their places to these
    }

    FrameStats Stats;
    bool IsPictureNew = true;                ///< The last frame was drawn, rather than left as the one before it.
    std::span<const PixelRect> ChangedParts; ///< What the last frame drawn changed of the screen.
    bool IsLeftOut = false;                  ///< The next frame is not to be drawn.
    Event<DrawList&> Overlay;
    std::vector<std::pair<int, std::function<void(Bitmap)>>> Captures;

private:
    struct Pass {
        const RenderTexture* target = nullptr;
        PixelRect viewport;
        Mat4 viewProjection{1};
        std::optional<Color> clearColor;
        bool clearDepth = true;
        bool resolveScreen = false;            ///< After it, the multisampled screen is resolved.
        const RenderTexture* copied = nullptr; ///< Copied whole onto the target after the clear, before the list.
        bool copiesScreen = false;             ///< The screen is copied whole onto the target, as `copied`.
        bool depthWithinPass = false;          ///< Every pass into the target clears its depth, and leaves none.
    };

    /// What a pass's camera gives its shaders, as the frame's signature sees it.
    struct CameraState {
        Vec4 position{0};
        Vec4 bendAxis{0};
        Vec4 fogRange{0};
        Color fogColor;
        float time = 0;
    };

    /// A pass kept until the frame is drawn, in a place that keeps its memory from frame to frame. Its camera's
    /// values are its own, so that they change only when that camera's do. The frame's signature covers them (the
    /// time only where a draw animates with it), so that time passing over a still screen does not draw it again.
    struct RecordedPass : Pass {
        DrawList list;
        ShaderProperties cameraValues{ShaderProperties::Unnoted{}};
        CameraState cameraState;
    };

    void StartRecording() {
        _recorded = 0;
        _valuesCamera = nullptr;
        MakeSlot();
    }

    void MakeSlot() {
        if (_slots.size() <= _recorded) {
            _slots.push_back(std::make_unique<RecordedPass>());
        }
    }

    /// The pass being gathered.
    RecordedPass& Slot() { return *_slots[_recorded]; }
    DrawList& List() { return Slot().list; }

    /// By insertion: it keeps equal depths in order without the buffer that a stable sort allocates.
    void SortCameras() {
        _cameras.clear();
        for (Camera* camera : Camera::Active()) {
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth, {}, &Camera::Depth), camera);
        }
    }

    static void WriteCameraValues(const Camera& camera, RecordedPass& pass) {
        static const PropertyId CameraPosition = "_CameraPosition";
        static const PropertyId BendAxis = "_BendAxis";
        static const PropertyId FogRange = "_FogRange";
        static const PropertyId FogColor = "_FogColor";
        static const PropertyId TimeId = "_Time";
        const RenderSettings& settings = RenderSettings::Current();
        const float fogDepth = settings.FogEndDistance - settings.FogStartDistance;
        const bool fogged = camera.BendAndFog && !camera.Orthographic && fogDepth > 0;
        CameraState& state = pass.cameraState;
        state = {.position = Vec4(camera.GetTransform().Position(), 1),
                 .bendAxis = Vec4(camera.BendAxis(), 0),
                 .fogRange = fogged ? Vec4(1, -settings.FogStartDistance, 0, 0) / fogDepth : Vec4(0),
                 .fogColor = settings.FogColor,
                 .time = static_cast<float>(Time::Now())};
        ShaderProperties& values = pass.cameraValues;
        values.SetVector(CameraPosition, state.position);
        values.SetVector(BendAxis, state.bendAxis);
        values.SetVector(FogRange, state.fogRange);
        values.SetColor(FogColor, state.fogColor);
        values.SetFloat(TimeId, state.time);
    }

    /// What the cameras under a holder are: which ones, in what order, where, and for what size of screen.
    struct HeldKey {
        std::vector<std::pair<const Camera*, PixelRect>> cameras;
        int width = 0;
        int height = 0;

        bool operator==(const HeldKey&) const = default;
    };

    /// Whether the held picture must be drawn (again) for the cameras in [first, holder).
    /// `hasDepth`: whether the cameras are drawn into the picture itself, rather than copied there from the screen.
    bool UpdateHeld(std::vector<Camera*>::iterator first, std::vector<Camera*>::iterator holder, bool isDeviceNew,
                    bool hasDepth) {
        // Built in a key kept from frame to frame, so that a frame allocates nothing.
        HeldKey& key = _nextHeldKey;
        key.cameras.clear();
        key.width = Screen::Width();
        key.height = Screen::Height();
        for (auto at = first; at != holder; ++at) {
            if (!(*at)->TargetTexture) {
                key.cameras.emplace_back(*at, (*at)->PixelViewport());
            }
        }
        const int every = (*holder)->RedrawBelowEvery;
        const bool isDue = every > 0 && ++_heldFrames >= every;
        const bool isNew = !_held || isDeviceNew || isDue || key != _heldKey || _held->HasDepth() != hasDepth;
        if (isNew) {
            _heldFrames = 0;
            if (!_held || _held->Width() != key.width || _held->Height() != key.height ||
                _held->HasDepth() != hasDepth) {
                _held = std::make_unique<RenderTexture>(key.width, key.height, hasDepth);
            }
            std::swap(_heldKey, key);
        }
        return isNew;
    }

    /// The held picture over the whole screen, in place of the cameras that drew it: copied, or drawn onto a
    /// multisampled screen, where it cannot be copied.
    void ShowHeld() {
        if (!_smoothScreen || !_device || SamplesFor(*_device) == 1) {
            List().Begin({}, {});
            RunPass({.viewport = WholeScreen(), .clearColor = std::nullopt, .copied = _held.get()});
            return;
        }
        if (!_heldMaterial) {
            _heldMaterial = std::make_unique<Material>(Shader::Find("ui_premultiplied"));
        }
        DrawList& list = List();
        list.Begin({}, {});
        const Vec2 size(Screen::Width(), Screen::Height());
        const std::array<BatchVertex, 4> corners{{
            {.Position = {0, 0, 0}, .Uv = {0, 0}},
            {.Position = {0, size.y, 0}, .Uv = {0, 1}},
            {.Position = {size.x, size.y, 0}, .Uv = {1, 1}},
            {.Position = {size.x, 0, 0}, .Uv = {1, 0}},
        }};
        static constexpr std::array<std::uint32_t, 6> Corners{0, 1, 2, 2, 3, 0};
        list.Add({.Vertices = corners, .Indices = Corners, .Material = _heldMaterial.get(), .Texture = _held.get()});
        RunPass({.viewport = WholeScreen(),
                 .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y),
                 .clearColor = Colors::Black});
    }

    void DrawCommands(const Camera& camera, const CommandBuffer& buffer) {
        if (!buffer.Target) {
            return;
        }
        DrawList& list = List();
        list.Begin(camera.GetTransform().Position(), camera.GetTransform().Rotation());
        for (const Ref<Renderer>& renderer : buffer.Renderers) {
            if (renderer) {
                renderer->Submit(list);
            }
        }
        RunPass({.target = buffer.Target.get(),
                 .viewport = {0, 0, buffer.Target->Width(), buffer.Target->Height()},
                 .viewProjection = buffer.Projection.value_or(camera.ProjectionMatrix()) * camera.ViewRotation(),
                 .clearColor = Color{0, 0, 0, 0},
                 .depthWithinPass = true});
    }

    static PixelRect Scaled(const PixelRect& rect, int scale) {
        return {rect.X * scale, rect.Y * scale, rect.Width * scale, rect.Height * scale};
    }

    /// `screen` in place of the screen, at `scale` times its size.
    void DrawCamera(Camera& camera, const RenderTexture* screen = nullptr, int scale = 1) {
        const Vec3 eye = camera.GetTransform().Position();
        const ViewVolume volume = camera.Volume();
        DrawList& list = List();
        list.Begin(eye, camera.GetTransform().Rotation());
        for (Renderer* renderer : Renderer::Active()) {
            if (camera.Draws(*renderer) && renderer->IsInside(volume, eye) && !renderer->IsOutOfSight(camera)) {
                renderer->Submit(list);
            }
        }
        AddSky(camera);
        camera.Drawing.Raise(list);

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
        DrawList& list = List();
        Mat4 placement = glm::scale(glm::mat4_cast(list.EyeRotation()),
                                    Vec3(Overscan / projection[0][0], Overscan / projection[1][1], 1) * Distance);
        placement[3] = Vec4(list.Eye(), 1);
        list.Add(_skySheet, 0, *sky, placement, list.Eye(), 0);
    }

    void DrawOverlay(const RenderTexture* screen = nullptr, int scale = 1) {
        DrawList& list = List();
        list.Begin({}, {});
        Overlay.Raise(list);
        const Vec2 size(Screen::Width(), Screen::Height());
        RunPass({.target = screen,
                 .viewport = Scaled(WholeScreen(), scale),
                 .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y)});
    }

    /// Counts the pass and keeps it for drawing, with the values of the last camera met, and starts the next.
    void RunPass(const Pass& pass) {
        RecordedPass& slot = Slot();
        slot.list.Finish();
        for (const auto& call : slot.list.Calls()) {
            Stats.Triangles += static_cast<int>(call.Range.IndexCount / 3 * call.InstanceCount);
            ++Stats.Draws;
        }
        static_cast<Pass&>(slot) = pass;
        if (_valuesCamera) {
            WriteCameraValues(*_valuesCamera, slot);
        }
        ++_recorded;
        MakeSlot();
    }

    /// Where the display keeps what was drawn, and only the draws on the screen changed, the parts of it that they
    /// changed; otherwise all of it. `isWhole`: something changed that the passes do not show.
    std::span<const PixelRect> PartsToDraw(bool isWhole) {
        const std::size_t around = Signature(false);
        const bool isAroundSame = around == std::exchange(_lastAround, around);
        const bool isSmoothed = _smoothScreen && SamplesFor(*_device) > 1;
        if (isWhole || !isAroundSame || isSmoothed || !Platform::Display::Current()->KeepsPicture()) {
            _damage.Invalidate();
        }
        _damage.Begin();
        for (std::size_t at = _heldPasses; at < _recorded; ++at) {
            const RecordedPass& pass = *_slots[at];
            if (!pass.target) {
                _damage.AddScreenPass(pass.list, pass.viewProjection, pass.viewport, pass.cameraState.time,
                                      pass.cameraState.bendAxis != Vec4(0));
            }
        }
        const std::span<const PixelRect> parts = _damage.End(WholeScreen());
        // A frame whose draws are those of the last one was drawn only because of something they do not show.
        if (parts.empty()) {
            _whole = WholeScreen();
            return {&_whole, 1};
        }
        return parts;
    }

    /// What the gathered passes draw, and with what, in one number; without `withScreenDraws`, all but the draws of
    /// the passes on the screen.
    std::size_t Signature(bool withScreenDraws = true) const {
        std::size_t signature = _smoothScreen;
        if (!withScreenDraws) {
            signature = _heldSerial; // what the passes up to the held picture's showing draw is that picture
        }
        const auto add = [&signature]<class T>(std::span<const T> items) {
            const std::string_view bytes(reinterpret_cast<const char*>(items.data()), items.size_bytes());
            signature = signature * 1'000'003 ^ std::hash<std::string_view>()(bytes);
        };
        const auto addValue = [&add]<class T>(const T& value) { add(std::span<const T>(&value, 1)); };
        for (std::size_t at = 0; at < _recorded; ++at) {
            const RecordedPass& pass = *_slots[at];
            if (!withScreenDraws && at < _heldPasses && (!pass.target || pass.target == _held.get())) {
                continue;
            }
            addValue(pass.target);
            addValue(pass.copied);
            addValue(pass.copiesScreen);
            addValue(pass.viewport);
            addValue(pass.viewProjection);
            addValue(pass.clearColor.value_or(Color(-1, -1, -1, -1)));
            addValue(static_cast<int>(pass.clearColor.has_value()) * 4 + pass.clearDepth * 2 + pass.resolveScreen);
            const CameraState& state = pass.cameraState;
            addValue(std::array{state.position, state.bendAxis, state.fogRange,
                                Vec4(state.fogColor.r, state.fogColor.g, state.fogColor.b, state.fogColor.a)});
            if (!withScreenDraws && !pass.target) {
                continue;
            }
            bool isAnimated = false;
            for (const DrawList::Call& call : pass.list.Calls()) {
                isAnimated = isAnimated || call.Material->AnimatesWithTime();
                addValue(call.Material);
                addValue(call.Texture);
                addValue(call.Mesh);
                addValue(call.Mesh ? call.Mesh->Version() : 0);
                addValue(std::array{call.Range.FirstIndex, call.Range.IndexCount, call.FirstInstance,
                                    call.InstanceCount, static_cast<std::uint32_t>(call.Mirrored)});
                addValue(call.Scissor.value_or(PixelRect{-1, -1, -1, -1}));
            }
            add(pass.list.Instances());
            add(pass.list.BatchVertices());
            add(pass.list.BatchIndices());
            addValue(isAnimated ? state.time : 0.0f);
        }
        return signature;
    }

    /// Every texture that the gathered passes draw with, whether their parts of the screen are drawn or not.
    std::span<const Texture* const> ShownTextures() {
        _shown.clear();
        for (std::size_t at = 0; at < _recorded; ++at) {
            for (const DrawList::Call& call : _slots[at]->list.Calls()) {
                if (call.Texture) {
                    _shown.push_back(call.Texture);
                }
                for (const auto& [id, texture] : call.Material->Textures()) {
                    if (texture) {
                        _shown.push_back(texture.get());
                    }
                }
            }
        }
        return _shown;
    }

    /// Whether a draw of the list tests or writes depth. The canvases' and the overlay's draws do neither.
    static bool UsesDepth(const DrawList& list) {
        static const PropertyId ZTest = "_ZTest";
        static const PropertyId ZWrite = "_ZWrite";
        return std::ranges::any_of(list.Calls(), [](const DrawList::Call& call) {
            return call.Material->GetInt(ZTest) != 0 || call.Material->GetInt(ZWrite) != 0;
        });
    }

    /// Draws the passes gathered since recording started. Most passes (each canvas, the overlay) never look at
    /// depth: such a pass hands its depth clear on to the next pass into the same buffer and rectangle, and the last
    /// one on the screen to the next frame, whose first pass there clears it anyway; a pass that is then left with
    /// nothing to do is not run. Every pass that tests or writes depth still finds it as cleared as before.
    void Replay() {
        if (!_device) {
            return;
        }
        bool isDepthClearOwed = false;
        for (std::size_t at = 0; at < _recorded; ++at) {
            const RecordedPass& pass = *_slots[at];
            const bool isLast = at + 1 == _recorded;
            const bool isNextInSameBuffer = isLast
                                                ? !pass.target
                                                : _slots[at + 1]->target == pass.target &&
                                                      _slots[at + 1]->viewport == pass.viewport && !pass.resolveScreen;
            const bool clearsDepth = pass.clearDepth || isDepthClearOwed;
            isDepthClearOwed = clearsDepth && isNextInSameBuffer && !UsesDepth(pass.list);
            if (pass.list.Calls().empty() && !pass.clearColor && !pass.resolveScreen && !pass.copied &&
                !pass.copiesScreen && (isDepthClearOwed || !clearsDepth)) {
                continue;
            }
            _device->BeginPass(pass.target, pass.viewport, pass.depthWithinPass);
            _device->Clear(pass.clearColor, clearsDepth && !isDepthClearOwed);
            if (pass.copied) {
                _device->Copy(*pass.copied);
            }
            if (pass.copiesScreen) {
                _device->CopyScreen();
            }
            _device->Draw(pass.list, pass.viewProjection, pass.cameraValues, RenderSettings::Current().Globals);
            _device->EndPass();
            if (pass.resolveScreen) {
                _device->ResolveScreen();
            }
        }
    }

    std::unique_ptr<GraphicsDevice> _device;
    bool _isDeviceNew = false; ///< Made for a new context since the last frame, so that it has drawn nothing yet.
    std::vector<Camera*> _cameras;
    std::vector<std::unique_ptr<RecordedPass>> _slots;
    std::size_t _recorded = 0;
    const Camera* _valuesCamera = nullptr; ///< The one whose values the next pass takes.
    bool _smoothScreen = false;
    std::size_t _lastSignature = 0;
    std::size_t _lastAround = 0; ///< The signature of the last frame drawn, but for the screen's draws.
    ScreenDamage _damage;
    PixelRect _whole;
    std::uint64_t _lastChanges = 0;
    Mesh _skySheet{SkySheet()};
    std::unique_ptr<RenderTexture> _held; ///< What the cameras under a holder drew; none while there is no holder.
    HeldKey _heldKey;
    HeldKey _nextHeldKey;
    int _heldFrames = 0;           ///< Since the held picture was drawn.
    std::size_t _heldPasses = 0;   ///< The passes that lead to the held picture and show it, from the first.
    std::uint64_t _heldSerial = 0; ///< Counts the held picture's drawings.
    std::unique_ptr<Material> _heldMaterial;
    std::vector<const Texture*> _shown;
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
    if (std::exchange(drawer.IsLeftOut, false)) {
        drawer.IsPictureNew = false;
    } else if (Platform::Display::Current()) {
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

bool RenderPipeline::IsPictureNew() {
    return Drawer().IsPictureNew;
}

std::span<const PixelRect> RenderPipeline::ChangedParts() {
    return Drawer().ChangedParts;
}

void RenderPipeline::LeaveOutNextFrame() {
    Drawer().IsLeftOut = true;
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

void RenderPipeline::LetDroppedPicturesGo() {
    GraphicsDevice::ForgetDroppedPictures();
}

Event<DrawList&>& RenderPipeline::DrawingOverlay() {
    return Drawer().Overlay;
}

} // namespace VORN
