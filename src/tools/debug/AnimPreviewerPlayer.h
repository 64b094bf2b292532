#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"

#include <memory>

namespace VORN {
class AnimationClip;
class Pose;
class Slider;
} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// Plays one clip on one model, frame by frame, with its labels, buttons and slider.
class AnimPreviewerPlayer : public Component {
public:
    static constexpr const char* NoClipMessage = "NO CLIP SELECTED YET!!";
    static constexpr const char* NoFramesMessageFormat = "{0}/{1}";

    AnimPreviewerPlayer();
    ~AnimPreviewerPlayer() override;

    void Init(Ref<SceneObject> model, Shared<AnimationClip> clip);
    void Dispose();
    void UpdateStats();
    void PlayCharacterAnimation();
    void PauseCharacterAnimation();
    void StopCharacterAnimation();
    void SetAnimationToFrame(int frame);
    /// Moves on by one frame; the capture steps so.
    void StepFrame();
    int GetCurrentFrame() const;
    int GetTotalFrames() const;
    float GetCurrentTime() const;
    float GetTotalTime() const;
    float GetFrameRate() const;
    void SetFrameRate(float frameRate);
    bool IsPlayable() const;
    bool IsPlaying() const { return _playing; }
    void ToggleMenu();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void OnSliderChanged(float value);
    void SetButtons(bool interactable);
    void ApplyPose();

    Ref<TextLabel> _framesLabel;
    Ref<TextLabel> _clipsLabel;
    Ref<TextLabel> _showButtonText;
    Ref<SceneObject> _contentRoot;
    Ref<VORNButton> _stopButton;
    Ref<VORNButton> _playButton;
    Ref<VORNButton> _pauseButton;
    Ref<VORNButton> _showMenuButton;
    Ref<Slider> _slider;
    float _frameRate = 30; ///< Frames a second of the clips, which the models do not carry.

    Ref<SceneObject> _model;
    Shared<AnimationClip> _currentClip;
    std::unique_ptr<Pose> _pose;
    float _time = 0; ///< Seconds, counting on through the loops.
    bool _playing = false;
};

} // namespace VORN::Tarnox
