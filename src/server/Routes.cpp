#include "server/Routes.h"

#include "core/EngineLog.h"
#include "core/Text.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

constexpr int MaxJsonDepth = 32;

std::vector<const RouteFamily*>& Families() {
    static std::vector<const RouteFamily*> families;
    return families;
}

std::string ValueOf(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : "";
}

std::optional<std::map<std::string, std::string>> MatchPath(std::string_view pattern, std::string_view path) {
    const std::vector<std::string> wanted = Split(pattern, '/');
    std::vector<std::string> given = Split(path, '/');
    if (pattern.ends_with("...}") && given.size() > wanted.size()) {
        given[wanted.size() - 1] = Join(std::span(given).subspan(wanted.size() - 1), "/");
        given.resize(wanted.size());
    }
    if (given.size() != wanted.size())
        return std::nullopt;

    std::map<std::string, std::string> params;
    for (size_t index = 0; index < wanted.size(); ++index) {
        if (wanted[index].starts_with('{') && !given[index].empty())
            params[Trim(wanted[index], "{.}")] = PercentDecode(given[index]);
        else if (wanted[index] != given[index])
            return std::nullopt;
    }
    return params;
}

Response Refusal(const HttpError& error) {
    return Server::Refusal(error.Status, error.Message(), error.Kind);
}

/// What a JSON text would become, looking at it outside strings only: how deeply its containers nest and how many
/// values and member names it holds, counted until either passes its bound. A malformed text is left for the parser to
/// refuse; it stops at the first fault, so it never builds more than the text before it.
struct Shape {
    bool TooDeep = false;
    bool TooMany = false;
};

Shape ShapeOf(std::string_view text, int mostDepth, size_t mostValues) {
    int depth = 0;
    size_t values = 0;
    bool awaited = true; // A value or a name may begin: at the start, and after "[", "{", "," and ":".
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char byte = text[index];
        if (inString) {
            if (byte == '\\')
                ++index;
            else if (byte == '"')
                inString = false;
            continue;
        }
        switch (byte) {
        case ' ':
        case '\t':
        case '\n':
        case '\r': continue;
        case '[':
        case '{':
            if (++depth > mostDepth)
                return {.TooDeep = true};
            values += awaited;
            awaited = true;
            break;
        case ']':
        case '}':
            --depth;
            awaited = false;
            break;
        case ',':
        case ':': awaited = true; break;
        default:
            inString = byte == '"';
            values += awaited;
            awaited = false;
        }
        if (values > mostValues)
            return {.TooMany = true};
    }
    return {};
}

} // namespace

ParsedJson ParseJson(std::string_view body) {
    if (body.empty())
        return {std::make_shared<const nlohmann::json>(nlohmann::json::object()), {}};
    // Copying and writing a document recurse, so a deep one could exhaust the stack.
    const Shape shape = ShapeOf(body, MaxJsonDepth, MostJsonValues);
    if (shape.TooDeep)
        return {nullptr, "The body is nested too deeply."};
    if (shape.TooMany)
        return {nullptr, "The body holds too many values.", 413};
    auto object = std::make_shared<nlohmann::json>(nlohmann::json::parse(body, nullptr, false));
    if (object->is_discarded())
        return {nullptr, "The body is malformed."};
    if (!object->is_object())
        return {nullptr, "The body is not a JSON object."};
    return {std::move(object), {}};
}

Response Refusal(int status, std::string message, int kind) {
    return Response::Json({{"error", std::move(message)}, {"kind", kind}}, status);
}

std::string Request::Header(const std::string& name) const {
    return ValueOf(Headers, name);
}

std::string Request::QueryValue(const std::string& name) const {
    return ValueOf(Query, name);
}

std::string Request::BearerToken() const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = Header("authorization");
    return authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : "";
}

const nlohmann::json& Request::Json() const {
    if (!Parsed.Object)
        throw HttpError(Parsed.Status, Parsed.Fault);
    return *Parsed.Object;
}

int64_t WholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()})
        throw HttpError(400, "The number is too large.");
    if (!value.is_number_integer())
        throw HttpError(400, "A whole number was expected.");
    return value.get<int64_t>();
}

Response Response::Json(const nlohmann::json& body, int status) {
    return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

RouteFamily::RouteFamily(std::string host, Database::Sql schema, std::vector<Route> routes)
    : _host(std::move(host)), _schema(schema), _routes(std::move(routes)) {
    Families().push_back(this);
}

void RouteFamily::CreateTables(Database& database) {
    database.Transact([&] {
        for (const RouteFamily* family : Families())
            database.ExecuteScript(family->_schema);
    });
}

const Route* RouteFamily::Match(std::string_view host, std::string_view method, std::string_view path,
                                std::map<std::string, std::string>& params) {
    std::string family = ToLower(host.substr(0, host.find('.')));
    if (std::ranges::find(Families(), family, &RouteFamily::_host) == Families().end())
        family = "api";

    for (const RouteFamily* candidate : Families()) {
        if (candidate->_host != family)
            continue;
        for (const Route& route : candidate->_routes) {
            if (route.Method != method)
                continue;
            if (auto matched = MatchPath(route.Pattern, path)) {
                params = std::move(*matched);
                return &route;
            }
        }
    }
    return nullptr;
}

Response RouteFamily::Dispatch(DatabasePool& databases, const Route* route, FunctionRef<Request(Database&)> receive) {
    if (!route)
        return Refusal({404, "There is no such route."});
    try {
        Response response;
        const auto handle = [&](Database& database) {
            const Request request = receive(database);
            response = route->Handle(request);
        };
        if (route->Access == Transacts) {
            static Database nowhere;
            Request request = receive(nowhere);
            request.Transact = [&](Database::Access access, FunctionRef<void(Database&)> work) {
                databases.Transact(access, work);
            };
            return route->Handle(request);
        }
        if (route->Access == MostlyReads) {
            try {
                databases.Transact(Database::Access::Reads, handle);
            } catch (const WriteRefused&) {
                databases.Transact(Database::Access::Writes, handle);
            }
        } else {
            databases.Transact(route->Access == OnlyReads ? Database::Access::Reads : Database::Access::Writes, handle);
        }
        return response;
    } catch (const HttpError& error) {
        return Refusal(error);
    } catch (const nlohmann::json::exception&) {
        return Refusal({400, "The body is malformed."});
    } catch (const std::exception& error) {
        // The pattern, because a path may hold a secret.
        EngineLog::Error("server: " + route->Pattern + " failed: " + error.what());
        return Refusal({500, "The server failed."});
    }
}

} // namespace VORN::Server
