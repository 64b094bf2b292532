#include "server/Database.h"

#include <sqlite3.h>

namespace VORN::Server {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

} // namespace

std::string Row::Text(size_t column) const {
    return IsNull(column) ? "" : std::get<std::string>(Cells[column]);
}

int64_t Row::Integer(size_t column) const {
    return IsNull(column) ? 0 : std::get<int64_t>(Cells[column]);
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::Transact(FunctionRef<void()> work) {
    const std::scoped_lock lock(_mutex);
    ExecuteScript("BEGIN IMMEDIATE");
    try {
        work();
        ExecuteScript("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::ExecuteScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
}

int Database::Execute(Sql sql, Parameters parameters) {
    Query(sql, parameters);
    return sqlite3_changes(_connection.get());
}

std::vector<Row> Database::Query(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    for (int index = 0; const SqlValue& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.Cells.push_back(ReadCell(statement, column));
    }
    Check(status);
    return rows;
}

std::optional<Row> Database::QueryOne(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseException(sqlite3_errmsg(_connection.get()));
}

} // namespace VORN::Server
