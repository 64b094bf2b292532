#pragma once

#include "platform/SignInPrompt.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class InputField;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;

/// The dialog in which the desktop's sign-in services ask for a name and a password. It stays open, with a line that
/// says why, until the service takes them or the player cancels. The password is drawn as dots and cleared when the
/// dialog is left.
class SignInSlice final : public Slice {
public:
    /// Opens the dialog for a sign-in service; installed as `SignInPrompt::Present`.
    static void Present(Platform::SignInPrompt prompt);

    void PrepareShow() override;
    void PrepareHide() override;

    void SignIn();
    void Cancel();

private:
    VORN_REFLECTED;

    Task<> Submit(std::function<Task<std::optional<Platform::SignInRefusal>>(std::string, std::string)> submit,
                  std::string name, std::string password);
    void ShowRefusal(std::optional<Platform::SignInRefusal> refusal);
    void Close();

    Ref<TextLabel> _serviceName;
    Ref<InputField> _nameField;
    Ref<InputField> _passwordField;
    Ref<RichTextLocalized> _errorText;
    Ref<RichTextLocalized> _ruleText; ///< What a name and a password must be; shown from the start.
    Ref<SceneObject> _busy;

    std::optional<Platform::SignInPrompt> _prompt;
    bool _isSubmitting = false;
    bool _liftedOverlay = false;
};

} // namespace VORN::Tarnox
