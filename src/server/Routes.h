#pragma once

#include "server/Database.h"

#include <functional>
#include <map>

#include <nlohmann/json_fwd.hpp>

namespace VORN::Server {

/// Every service is a host under this domain, which is reserved and so can never be a real one.
inline constexpr std::string_view Domain = "tarnox.example";

/// Thrown by a handler to undo its changes and answer with `{"error": message, "kind": kind}`.
struct HttpError : Exception {
    HttpError(int status, std::string message, int kind = 0)
        : Exception(std::move(message)), Status(status), Kind(kind) {}

    int Status;
    int Kind;
};

struct Request {
    /// The decoded text in place of "{name}" in the route's pattern.
    const std::string& Param(const std::string& name) const { return Params.at(name); }
    /// Both are empty when absent. Give a header's name in lower case.
    std::string Header(const std::string& name) const;
    std::string QueryValue(const std::string& name) const;
    /// Empty without an "Authorization: Bearer" header.
    std::string BearerToken() const;
    /// The body as a JSON object, `{}` when there is none. Anything else answers 400, and so does a member that the
    /// handler reads and finds missing or of another type.
    nlohmann::json Json() const;

    Database& Db;
    const std::filesystem::path& Folder; ///< The server's own.
    std::string Method;
    std::string Path; ///< As it was sent, without the query.
    std::map<std::string, std::string> Headers;
    std::map<std::string, std::string> Query;
    std::string Body;
    std::map<std::string, std::string> Params;
};

struct Response {
    static Response Json(const nlohmann::json& body, int status = 200);

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::map<std::string, std::string> Headers;
};

using Handler = std::function<Response(const Request&)>;

struct Route {
    std::string Method;
    std::string Pattern; ///< "{name}" stands for one segment, and a last "{name...}" for one or more.
    Handler Handle;
};

/// Adds a family of routes to every server, from the family's own source file. Of a family's routes the first that
/// matches answers. Handlers run one at a time on the server's threads, each in a transaction of its own.
///
///     const RouteFamily mail("api", "CREATE TABLE IF NOT EXISTS mail (...)", {
///         {"GET", "/v1.0/mail/{id}", &GetMail},
///     });
class RouteFamily {
public:
    /// `host` is the first label of the host's name. A request for a host that no family has goes to "api".
    RouteFamily(std::string host, Database::Sql schema, std::vector<Route> routes);

    static void CreateTables(Database& database);
    /// Never throws: a fault of a handler is logged and answered with 500.
    static Response Dispatch(Request& request);

private:
    static const Route& Match(Request& request);

    std::string _host;
    Database::Sql _schema;
    std::vector<Route> _routes;
};

} // namespace VORN::Server
