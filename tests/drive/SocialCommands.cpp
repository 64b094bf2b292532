#include "drive/Script.h"
#include "meta/social/SocialProviderConnectionHelper.h"
#include "platform/Application.h"
#include "platform/SignInPrompt.h"

// Signing in without the dialog, for scripts that need a linked account; and links that reach the running game.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;
using Platform::SignInPrompt;

struct Answer {
    std::string Name;
    std::string Password;
    std::optional<Platform::SignInRefusal> Refusal;
};

Answer& Pending() {
    static Answer answer;
    return answer;
}

Task<> AnswerWith(SignInPrompt prompt) {
    Pending().Refusal = co_await prompt.Submit(Pending().Name, Pending().Password);
    if (Pending().Refusal)
        prompt.Cancel();
}

void Answer(SignInPrompt prompt) {
    AnswerWith(std::move(prompt));
}

const ScriptCommand signIn("sign-in facebook|play NAME PASSWORD", [](Line line) {
    const Auth::AuthProvider provider =
        line.Choice(0, "facebook|play") == 0 ? Auth::AuthProvider::Facebook : Auth::AuthProvider::Play;
    Pending() = {line.Words[1], line.Words[2], std::nullopt};
    const auto presenter = std::exchange(SignInPrompt::Present, &Answer);
    const Task<bool> linking = SocialProviderConnectionHelper::ConnectToSocialProvider(provider);
    line.Game.WaitUntil("the sign-in", [&] { return linking.IsCompleted(); });
    SignInPrompt::Present = presenter;
    if (Pending().Refusal)
        throw DriveException("The sign-in service refused the name or the password.");
    if (!linking.Result())
        throw DriveException("The account could not be linked.");
});

const ScriptCommand link("link URL", [](Line line) {
    // As the system hands over a link that the player followed while the game runs.
    Application::DeepLinkActivated.Raise(line.Words[0]);
});

} // namespace
} // namespace VORN::Tarnox
