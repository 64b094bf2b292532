/*
 * Runs the name and password dialog on behalf of a sign-in service. `Present` queues the view with
 * the prompt as its payload, `PrepareShow` unpacks that into `_prompt`, and `SignIn` passes the
 * typed text to the service through the `Submit` coroutine. A filled `_prompt` means that the
 * service still waits for an answer, so each way out empties it before or while the view goes.
 */
#include "meta/social/screens/SignInSlice.h"

#include "core/Reflect.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/social/screens/SignInStateInfo.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* ViewId = "ui_sign_in_view";

// `BadReply` leaves the switch for the last line, so a value outside the enum gets a text too.
std::string RefusalKey(Platform::SignInRefusal refusal) {
    switch (refusal) {
    case Platform::SignInRefusal::WrongPassword: return "ui.signIn.wrongPassword";
    case Platform::SignInRefusal::BadInput: return "ui.signIn.badInput";
    case Platform::SignInRefusal::NoConnection: return "ui.signIn.noConnection";
    case Platform::SignInRefusal::BadReply: break;
    }
    return "ui.signIn.badReply";
}

} // namespace

void SignInSlice::Present(Platform::SignInPrompt prompt) {
    UIManager::Navigation().QueueNavigation(ViewId, New<SignInStateInfo>(std::move(prompt)));
}

void SignInSlice::PrepareShow() {
    Slice::PrepareShow();
    // A connect waits under the busy overlay, which would cover the dialog; it comes back when the dialog goes.
    if (!_liftedOverlay && ThinkingOverlay::IsShowing()) {
        // Remembered so that `PrepareHide` brings the overlay back only when this dialog took it
        // away.
        _liftedOverlay = true;
        ThinkingOverlay::Hide();
    }
    const auto info = Payload<SignInStateInfo>();
    _prompt = info ? std::optional(info->Prompt) : std::nullopt;
    _serviceName->SetText(_prompt ? _prompt->ServiceName : "");
    _nameField->SetTextWithoutNotify("");
    _passwordField->SetTextWithoutNotify("");
    _isSubmitting = false;
    _busy->SetActive(false);
    ShowRefusal(std::nullopt);
    if (!_prompt) // Opened by hand: there is nobody to tell.
        return;
    _nameField->Focus();
}

void SignInSlice::PrepareHide() {
    Slice::PrepareHide();
    _passwordField->SetTextWithoutNotify("");
    if (std::exchange(_liftedOverlay, false))
        ThinkingOverlay::Show();
    // Left by the back key: the service is still waiting for an answer.
    if (const auto prompt = std::exchange(_prompt, std::nullopt); prompt && prompt->Cancel)
        prompt->Cancel();
}

void SignInSlice::SignIn() {
    if (!_prompt || _isSubmitting || !_prompt->Submit)
        return;
    // Until the answer comes, this blocks a second submit and makes `Cancel` do nothing.
    _isSubmitting = true;
    _busy->SetActive(true);
    ShowRefusal(std::nullopt);
    Submit(_prompt->Submit, _nameField->Text(), _passwordField->Text());
}

// The callback and both texts come by value: the coroutine keeps its own copies, even when
// `_prompt` is emptied during the wait.
Task<> SignInSlice::Submit(std::function<Task<std::optional<Platform::SignInRefusal>>(std::string, std::string)> submit,
                           std::string name, std::string password) {
    std::optional<Platform::SignInRefusal> refusal = Platform::SignInRefusal::NoConnection;
    try {
        refusal = co_await submit(std::move(name), std::move(password));
    } catch (...) {
        // A throw counts as a refusal, so the dialog leaves its busy state and can be tried again.
        refusal = Platform::SignInRefusal::BadReply;
    }
    // Leaving the dialog during the wait empties `_prompt`; while it is empty, an answer is
    // dropped and no widget is touched.
    if (!IsAlive() || !_prompt)
        co_return;
    _isSubmitting = false;
    _busy->SetActive(false);
    if (!refusal)
        co_return Close();
    // What was typed stays for the next try; the password stays drawn as dots.
    ShowRefusal(refusal);
}

void SignInSlice::Cancel() {
    if (_isSubmitting)
        return;
    // Taken out first, because `Close` empties `_prompt` and the callback would be lost.
    const auto prompt = std::exchange(_prompt, std::nullopt);
    Close();
    if (prompt && prompt->Cancel)
        prompt->Cancel();
}

// With no refusal the error is hidden and the rule shown; `WrongPassword` shows both; `BadInput`
// shows the error alone.
void SignInSlice::ShowRefusal(std::optional<Platform::SignInRefusal> refusal) {
    _errorText->Owner().SetActive(refusal.has_value());
    if (refusal)
        _errorText->SetKey(RefusalKey(*refusal));
    // The rule in red says it once: the hint gives way to it.
    if (_ruleText)
        _ruleText->Owner().SetActive(refusal != Platform::SignInRefusal::BadInput);
}

void SignInSlice::Close() {
    // Emptied before going back, since `PrepareHide` takes a prompt that is still there as the
    // player leaving and calls its `Cancel`.
    _prompt.reset();
    if (UIManager::Navigation().HasCurrentView() && UIManager::Navigation().CurrentViewId() == ViewId)
        UIManager::Navigation().GoBack();
}

// Wanted for its side effect: initialising this constant installs `Present` as the platform's
// hook.
[[maybe_unused]] static const bool isPresenter = (Platform::SignInPrompt::Present = &SignInSlice::Present);

VORN_REFLECT(SignInSlice, Slice) {
    FIELDS(_serviceName, _nameField, _passwordField, _errorText, _ruleText, _busy);
    METHODS(SignIn, Cancel);
}

} // namespace VORN::Tarnox
