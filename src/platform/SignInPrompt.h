#pragma once

#include "core/Task.h"
#include "platform/Journal.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace VORN::Platform {

/// Why the desktop's sign-in service refused a name and a password.
enum class SignInRefusal {
    WrongPassword, ///< The name is known there with another password.
    BadInput,      ///< A name of 1 to 32 printable characters and a password of 8 or more are needed.
    NoConnection,  ///< The service could not be reached.
    BadReply,      ///< It answered something that does not parse.
};

/// The dialog in which the desktop's stand-ins for the sign-in services ask for a name and a password. This layer
/// cannot draw, so the game installs `Present`. The password goes only to `Submit` and from there into the body of
/// one request: nothing keeps, logs or shows it.
struct SignInPrompt {
    static inline void (*Present)(SignInPrompt prompt) = nullptr;

    std::string ServiceName; ///< As the player knows it, such as "Facebook".
    /// Ends with nothing when the player is signed in, and the dialog closes; else with what to tell the player, and
    /// the dialog stays.
    std::function<Task<std::optional<SignInRefusal>>(std::string name, std::string password)> Submit;
    std::function<void()> Cancel; ///< The player gave up.
};

namespace SignInService {

/// "https://signin.tarnox.example/v1.0/" and the path. The game's network routes it to the local services.
std::string Url(std::string_view path);
/// Posts a JSON object there and gives the reply's JSON text, or the refusal.
Task<std::pair<std::optional<SignInRefusal>, std::string>> Post(std::string path, std::string jsonBody);
/// Posts a name and a password to a service's sign-in path, as `Post` does.
Task<std::pair<std::optional<SignInRefusal>, std::string>> PostCredentials(std::string path, std::string name,
                                                                           std::string password);
/// "<data folder>/signin/<name>", where a stand-in keeps who is signed in; the folder and the file are the owner's
/// only.
std::filesystem::path StateFile(std::string_view name);
void Keep(std::string_view name, std::string_view bytes);
/// At sign-out.
void Forget(std::string_view name);
/// The stand-ins note there what the real services would have been told.
const Journal& TheJournal();

} // namespace SignInService
} // namespace VORN::Platform
