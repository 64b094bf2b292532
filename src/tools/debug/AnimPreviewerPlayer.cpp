/*
 * Plays a clip on a model by keeping a running time and writing the pose for that time on each
 * update. Init starts a pair and Dispose ends it; between them IsPlayable holds as long as the
 * model lives, and the playback methods do nothing without it. Time is kept in seconds, and frame
 * numbers are derived from it through _frameRate. The buttons and the slider change the same _time
 * and _playing that Update reads.
 */
#include "tools/debug/AnimPreviewerPlayer.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;
using AnimPreviewerParts::SetButtonEnabled;
using AnimPreviewerParts::SetText;

// Constructor and destructor are defined here because the header only forward-declares Pose, and
// the unique_ptr needs the full type to delete it.
AnimPreviewerPlayer::AnimPreviewerPlayer() = default;

AnimPreviewerPlayer::~AnimPreviewerPlayer() = default;

void AnimPreviewerPlayer::Start() {
    UpdateStats();
    // Hidden first, so that the ToggleMenu below shows the content and sets the button text to
    // "-".
    SetActive(_contentRoot, false);
    ToggleMenu();
    SetButtons(false);
    if (_slider)
        _slider->OnValueChanged.Add(this, &AnimPreviewerPlayer::OnSliderChanged);
}

void AnimPreviewerPlayer::OnDestroy() {
    if (_slider)
        _slider->OnValueChanged.RemoveAll(this);
}

void AnimPreviewerPlayer::ToggleMenu() {
    if (!_contentRoot)
        return;
    const bool shown = !_contentRoot->ActiveSelf();
    _contentRoot->SetActive(shown);
    SetText(_showButtonText, shown ? "-" : "+");
}

void AnimPreviewerPlayer::SetButtons(bool interactable) {
    SetButtonEnabled(_stopButton, interactable);
    SetButtonEnabled(_playButton, interactable);
    SetButtonEnabled(_pauseButton, interactable);
}

void AnimPreviewerPlayer::Init(Ref<SceneObject> model, Shared<AnimationClip> clip) {
    // Clears the last clip, its pose and its time, so nothing carries over when the new pair turns
    // out incomplete.
    Dispose();
    _model = std::move(model);
    _currentClip = std::move(clip);
    if (!_model || !_currentClip)
        return UpdateStats();
    _pose = std::make_unique<Pose>(_model->GetTransform());
    if (_slider) {
        _slider->SetRange(0, static_cast<float>(GetTotalFrames()));
        // Set without notifying, since a notification would come back through OnSliderChanged as a
        // seek.
        _slider->SetValueWithoutNotify(0);
    }
    // Stop writes the pose of the clip's start at once; Play then lets the time run from there.
    StopCharacterAnimation();
    PlayCharacterAnimation();
    SetButtons(true);
    UpdateStats();
}

void AnimPreviewerPlayer::Dispose() {
    // Without a clip there is nothing to undo, so repeated calls are harmless. The model reference
    // stays, but IsPlayable is false once clip and pose are gone.
    if (!_currentClip)
        return;
    _pose.reset();
    _currentClip.reset();
    _playing = false;
    _time = 0;
    UpdateStats();
    SetButtons(false);
}

bool AnimPreviewerPlayer::IsPlayable() const {
    return _currentClip && _pose && _model;
}

void AnimPreviewerPlayer::Update() {
    if (!IsPlayable())
        return;
    if (_playing)
        _time += Time::DeltaTime();
    // The pose is written while paused too, so the model holds the chosen frame.
    ApplyPose();
    UpdateStats();
}

// Uses _pose unchecked, so callers test IsPlayable first.
void AnimPreviewerPlayer::ApplyPose() {
    _pose->Add(_currentClip, GetCurrentTime(), 1);
    _pose->FinishLayer();
    _pose->Apply(Pose::Unkeyed::Leave);
}

void AnimPreviewerPlayer::UpdateStats() {
    if (!_currentClip) {
        SetText(_clipsLabel, NoClipMessage);
        SetText(_framesLabel, Format(NoFramesMessageFormat, 0, 0));
        return;
    }
    SetText(_clipsLabel, Format("Clip: {0}", _currentClip->Name()));
    SetText(_framesLabel, Format(NoFramesMessageFormat, GetCurrentFrame(), GetTotalFrames()));
}

void AnimPreviewerPlayer::PlayCharacterAnimation() {
    if (IsPlayable())
        _playing = true;
}

void AnimPreviewerPlayer::PauseCharacterAnimation() {
    if (IsPlayable())
        _playing = false;
}

void AnimPreviewerPlayer::StopCharacterAnimation() {
    if (!IsPlayable())
        return;
    _playing = false;
    _time = 0;
    ApplyPose();
    UpdateStats();
}

// Seeks and pauses. With 75 frames in 2.5 seconds, frame 30 gives 30 / 75 * 2.5 = 1 second; frames
// outside 0 to 75 are clamped.
void AnimPreviewerPlayer::SetAnimationToFrame(int frame) {
    if (!IsPlayable())
        return;
    _playing = false;
    const int total = GetTotalFrames();
    // A clip without frames stays at its start, where dividing by its frames would give no number.
    _time =
        total > 0 ? static_cast<float>(std::clamp(frame, 0, total)) / static_cast<float>(total) * GetTotalTime() : 0;
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::StepFrame() {
    if (!IsPlayable() || _frameRate <= 0)
        return;
    _playing = false;
    // At 30 frames a second this adds about 0.033 seconds. Nothing wraps here, as GetCurrentTime
    // folds the sum into the clip.
    _time += 1 / _frameRate;
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::OnSliderChanged(float value) {
    // The cast drops the fraction, so 12.9 seeks to frame 12.
    SetAnimationToFrame(static_cast<int>(value));
}

int AnimPreviewerPlayer::GetTotalFrames() const {
    // Only whole frames count: 2.5 seconds at 30 give 75, and 2.51 seconds still give 75.
    return _currentClip ? static_cast<int>(std::floor(_currentClip->Length * _frameRate)) : 0;
}

float AnimPreviewerPlayer::GetTotalTime() const {
    return _currentClip ? _currentClip->Length : 0;
}

float AnimPreviewerPlayer::GetCurrentTime() const {
    const float length = GetTotalTime();
    // Loops the clip: 6 seconds into a clip of 2.5 give 1 second. A clip of no length stays at 0,
    // since fmod by zero gives no number.
    return length > 0 ? std::fmod(_time, length) : 0;
}

int AnimPreviewerPlayer::GetCurrentFrame() const {
    // The small addition absorbs float rounding: a product of 29.9999 would floor to 29, but
    // counts as frame 30.
    return _currentClip ? static_cast<int>(std::floor(GetCurrentTime() * _frameRate + 1e-3f)) : 0;
}

float AnimPreviewerPlayer::GetFrameRate() const {
    return _currentClip ? _frameRate : 0;
}

void AnimPreviewerPlayer::SetFrameRate(float frameRate) {
    // A rate of zero or less is ignored, as is any rate while no clip is set.
    if (_currentClip && frameRate > 0)
        _frameRate = frameRate;
}

VORN_REFLECT(AnimPreviewerPlayer, Component) {
    FIELDS(_framesLabel, _clipsLabel, _showButtonText, _contentRoot, _stopButton, _playButton, _pauseButton,
           _showMenuButton, _slider, _frameRate);
    METHODS(PlayCharacterAnimation, PauseCharacterAnimation, StopCharacterAnimation, ToggleMenu);
}

} // namespace VORN::Tarnox
