#pragma once

#include "server/Database.h"

#include <functional>
#include <map>
#include <memory>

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

/// A body read as JSON, once and before its request takes its turn to read or write, so that a large one holds up no
/// other request.
struct ParsedJson {
    std::shared_ptr<const nlohmann::json> Object; ///< Null when the body is not a JSON object.
    std::string Fault;                            ///< Why not.
    int Status = 400;                             ///< Of the answer that `Fault` gives.
};

/// What a body may become: a parsed value takes some 30 to 100 bytes whatever its text, so a body of many small ones
/// would cost many times its size. A member's name counts as a value. Far above what any of the game's requests holds.
inline constexpr size_t MostJsonValues = 10'000;

/// Reads `body` in time linear in its size; `{}` when it is empty. A document nested deeper than the server can copy
/// and write safely (400), or of more than `MostJsonValues` values (413), is refused before it is parsed.
ParsedJson ParseJson(std::string_view body);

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
    const nlohmann::json& Json() const;

    Database& Db;
    const std::filesystem::path& Folder; ///< The server's own.
    std::string Method;
    std::string Path; ///< As it was sent, without the query.
    std::map<std::string, std::string> Headers;
    std::map<std::string, std::string> Query;
    std::string_view Body; ///< Good while the request is answered.
    std::map<std::string, std::string> Params;
    std::string Address; ///< The client's, as "127.0.0.1".
    ParsedJson Parsed;   ///< `ParseJson(Body)` where the route reads its body, which `Json` gives.
    /// For a route that `Transacts`: runs `work` in a transaction of its own, as `DatabasePool::Transact` does.
    std::function<void(Database::Access access, FunctionRef<void(Database&)> work)> Transact;
};

/// A JSON number that is whole and fits 64 bits with a sign. A fraction, a larger number or anything else answers 400,
/// so that no number is stored cut short or wrapped.
int64_t WholeNumber(const nlohmann::json& value);

struct Response {
    static Response Json(const nlohmann::json& body, int status = 200);

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::map<std::string, std::string> Headers;
    /// In place of `Body`, unless empty: a file sent as it is read, a piece at a time, so that an answer of any size
    /// costs a reader only a piece of memory however slowly it reads. The file is opened once the handler has
    /// returned; one that is gone by then answers 404.
    std::filesystem::path File;
};

/// The answer that a thrown `HttpError` gives, for a handler that answers so without changes to undo: a read that
/// finds nothing is an ordinary answer.
Response Refusal(int status, std::string message, int kind = 0);

using Handler = std::function<Response(const Request&)>;

/// What a route's handler does with the server's state.
enum class RouteAccess {
    Writes,      ///< It runs in turn with the other writes.
    OnlyReads,   ///< It runs beside the others, on a connection where a write fails.
    MostlyReads, ///< It runs as one that only reads until it comes to a write, then again from the start as one that
                 ///< writes.
    Transacts,   ///< It runs outside any transaction and opens its own with `Request::Transact`, so that slow work
                 ///< between them holds up no other request. Its `Db` refuses every statement.
};
using enum RouteAccess;

/// Whether a route reads its request's body. A body is parsed only for a route that reads it, and for one of a user
/// only once the bearer token is found good, so that a body that no route wants costs no more than its bytes.
enum class RouteBody {
    Unread,       ///< `Request::Json` gives `{}`, whatever came.
    FromAnyone,   ///< As a sign-in's.
    FromSignedIn, ///< Its handler calls `Authenticate` first, so that an unknown token is answered 401 unparsed.
};
using enum RouteBody;

struct Route {
    std::string Method;
    std::string Pattern; ///< "{name}" stands for one segment, and a last "{name...}" for one or more.
    Handler Handle;
    RouteAccess Access = Writes;
    RouteBody Body = Unread;
};

/// Adds a family of routes to every server, from the family's own source file. Of a family's routes the first that
/// matches answers. Each handler runs in a transaction of its own, on the server's threads: those that write one at a
/// time, those that only read beside them.
///
///     const RouteFamily mail("api", "CREATE TABLE IF NOT EXISTS mail (...)", {
///         {"GET", "/v1.0/mail/{id}", &GetMail, OnlyReads},
///     });
class RouteFamily {
public:
    /// `host` is the first label of the host's name. A request for a host that no family has goes to "api".
    RouteFamily(std::string host, Database::Sql schema, std::vector<Route> routes);

    static void CreateTables(Database& database);
    /// The route for a request, null for none, with the text of its parameters. `host` is the header's whole value.
    static const Route* Match(std::string_view host, std::string_view method, std::string_view path,
                              std::map<std::string, std::string>& params);
    /// Runs the route's handler, in a transaction of its own from `databases`, on the request that `receive` makes
    /// for the connection that it is given, once for each time that the handler runs; without a route, answers 404.
    /// Never throws: a fault of a handler is logged and answered with 500.
    static Response Dispatch(DatabasePool& databases, const Route* route, FunctionRef<Request(Database&)> receive);

private:
    std::string _host;
    Database::Sql _schema;
    std::vector<Route> _routes;
};

} // namespace VORN::Server
