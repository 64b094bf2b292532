#pragma once

#include "core/Exception.h"
#include "core/FunctionRef.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3;

namespace VORN::Server {

struct DatabaseException : Exception {
    using Exception::Exception;
};

/// A parameter or a cell. Text may hold any bytes.
using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

/// One row of a result; columns count from 0, and NULL reads as empty or zero.
struct Row {
    std::string Text(size_t column) const;
    int64_t Integer(size_t column) const;
    bool IsNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(Cells.at(column)); }

    std::vector<SqlValue> Cells;
};

/// The services' state, in one SQLite file that other processes may share. Use it inside `Transact`. Statements are
/// string literals and values are always bound, so no input can change what a statement does:
///
///     if (const auto user = db.QueryOne("SELECT name FROM users WHERE id = ?", {id}))
class Database {
public:
    /// Only a literal converts to this.
    struct Sql {
        consteval Sql(const char* text) : Text(text) {}
        const char* Text;
    };
    using Parameters = std::initializer_list<SqlValue>;

    explicit Database(const std::filesystem::path& file);

    /// Runs `work` alone, on any thread, and undoes it when it throws.
    void Transact(FunctionRef<void()> work);

    /// Any number of statements without parameters, such as a schema.
    void ExecuteScript(Sql script);
    /// Gives the number of rows changed.
    int Execute(Sql sql, Parameters parameters = {});
    std::vector<Row> Query(Sql sql, Parameters parameters = {});
    /// The first row, if there is one.
    std::optional<Row> QueryOne(Sql sql, Parameters parameters = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _mutex;
};

} // namespace VORN::Server
