/*
 * Shows the waiting message during a capture, then the done message until a countdown in Update
 * closes the dialog. The optional _closeIn is the whole state: while it is empty, Update does
 * nothing.
 */
#include "tools/debug/AnimPreviewerCaptureDialog.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "platform/Folders.h"
#include "tools/debug/AnimationPreviewerParts.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::DefaultOutput;
using AnimPreviewerParts::SetActive;

void AnimPreviewerCaptureDialog::OnCreate() {
    _defaultOutput = DefaultOutput().string();
}

void AnimPreviewerCaptureDialog::OpenWaiting() {
    // A new capture may begin while the last done message still counts down; without this reset,
    // Update would close the dialog during the wait.
    _closeIn.reset();
    Owner().SetActive(true);
    SetActive(_groupWaitingMessages, true);
    SetActive(_waitingMessage, true);
    SetActive(_completeMessage, false);
}

void AnimPreviewerCaptureDialog::OpenComplete() {
    SetActive(_groupWaitingMessages, true);
    SetActive(_waitingMessage, false);
    // A dialog that was closed meanwhile stays closed and starts no countdown.
    if (!Owner().ActiveInHierarchy())
        return;
    SetActive(_completeMessage, true);
    _closeIn = CompleteSeconds;
}

void AnimPreviewerCaptureDialog::Update() {
    if (!_closeIn)
        return;
    *_closeIn -= Time::DeltaTime();
    // At 60 updates a second, the 1.5 seconds run out after about 90 updates.
    if (*_closeIn > 0)
        return;
    _closeIn.reset();
    SetActive(_completeMessage, false);
    SetActive(_groupWaitingMessages, false);
    Close();
}

void AnimPreviewerCaptureDialog::Close() {
    SetActive(_groupWaitingMessages, false);
    Owner().SetActive(false);
}

VORN_REFLECT(AnimPreviewerCaptureDialog, Component) {
    FIELDS(_groupWaitingMessages, _waitingMessage, _completeMessage);
    METHODS(OpenWaiting, OpenComplete, Close, OpenSettings);
}

} // namespace VORN::Tarnox
