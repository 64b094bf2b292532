#include "platform/SignInPrompt.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"

#include <nlohmann/json.hpp>

namespace VORN::Platform::SignInService {

std::string Url(std::string_view path) {
    return "https://signin.tarnox.example/v1.0/" + std::string(path);
}

Task<std::pair<std::optional<SignInRefusal>, std::string>> Post(std::string path, std::string jsonBody) {
    HttpClient client;
    HttpRequest request{HttpMethod::Post, Url(path)};
    request.Headers.Set("Content-Type", "application/json");
    request.Body = std::move(jsonBody);
    HttpResponse response;
    try {
        response = co_await client.Send(std::move(request));
    } catch (const HttpException&) {
        co_return std::pair{SignInRefusal::NoConnection, std::string()};
    }
    if (response.StatusCode == 401)
        co_return std::pair{SignInRefusal::WrongPassword, std::string()};
    if (response.StatusCode == 400)
        co_return std::pair{SignInRefusal::BadInput, std::string()};
    if (!response.IsSuccessStatusCode())
        co_return std::pair{SignInRefusal::NoConnection, std::string()};
    if (!nlohmann::json::accept(response.Body))
        co_return std::pair{SignInRefusal::BadReply, std::string()};
    co_return std::pair{std::optional<SignInRefusal>(), std::move(response.Body)};
}

Task<std::pair<std::optional<SignInRefusal>, std::string>> PostCredentials(std::string path, std::string name,
                                                                           std::string password) {
    return Post(std::move(path), nlohmann::json{{"name", std::move(name)}, {"password", std::move(password)}}.dump());
}

std::filesystem::path StateFile(std::string_view name) {
    return Folders::Persistent() / "signin" / name;
}

void Keep(std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = StateFile(name);
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    WriteSecretFile(file, bytes);
}

void Forget(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(StateFile(name), ignored);
}

const Journal& TheJournal() {
    static const Journal journal("signin");
    return journal;
}

} // namespace VORN::Platform::SignInService
