#pragma once

#include "core/Exception.h"
#include "core/FunctionRef.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace VORN::Server {

struct DatabaseException : Exception {
    using Exception::Exception;
};

/// Thrown by a statement that would change the file, on a connection that only reads.
struct WriteRefused : DatabaseException {
    using DatabaseException::DatabaseException;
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

/// One connection to the services' state, a SQLite file that other connections and processes may share. Use it inside
/// `Transact`. Statements are string literals and values are always bound, so no input can change what a statement
/// does:
///
///     if (const auto user = db.QueryOne("SELECT name FROM users WHERE id = ?", {id}))
///
/// Each statement is prepared on its first use and kept until the connection closes. Any thread may use it; one at a
/// time does.
class Database {
public:
    /// Only a literal converts to this.
    struct Sql {
        consteval Sql(const char* text) : Text(text) {}
        const char* Text;
    };
    using Parameters = std::initializer_list<SqlValue>;

    /// A reader's statements cannot change the file: one that tries throws. Its transactions see the file as the last
    /// commit before them left it, and run beside the writers' and each other's.
    enum class Access { Writes, Reads };

    explicit Database(const std::filesystem::path& file, Access access = Access::Writes);
    /// A connection to no file: every statement throws.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs `work` alone, on any thread, and undoes it when it throws. A writer's transaction holds the file's write
    /// lock from its start, so no other writer can make it fail half-way.
    void Transact(FunctionRef<void()> work);

    /// Any number of statements without parameters, such as a schema.
    void ExecuteScript(Sql script);
    /// Gives the number of rows changed.
    int Execute(Sql sql, Parameters parameters = {});
    std::vector<Row> Query(Sql sql, Parameters parameters = {});
    /// The first row, if there is one.
    std::optional<Row> QueryOne(Sql sql, Parameters parameters = {});

    /// Copies what it can of the log of commits back into the file, without waiting for any reader or writer. Once
    /// readers that overlap have kept it from starting afresh for long, waits for them and holds off writers instead,
    /// so that the next commit writes the log from its start again.
    void Checkpoint(bool restart);
    /// Calls `committed` on the committing thread after each commit, with the pages now in the log, in place of the
    /// checkpoint that a commit makes once the log is long.
    void OnCommit(std::function<void(int pages)> committed);

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Access _access;
    /// By the literal's address, which stays the same for the program's life.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Finalize>> _statements;
    std::function<void(int)> _committed;
    std::recursive_mutex _mutex;
};

/// A server's connections to its file, for threads that answer at once. Readers, each lent to one thread at a time,
/// read beside each other and beside the writer. The writer is the pool's own thread: it carries out the writes that
/// threads hand it in turn, and commits those that wait together at once, so that no thread waits for another to
/// take its turn. A thread of the pool's own copies the log of commits back into the file, beside them all, and the
/// writer starts the log afresh once it is long.
/// Thread-safe.
class DatabasePool {
public:
    /// Opens readers as they are needed, up to `readers`.
    DatabasePool(const std::filesystem::path& file, size_t readers);
    /// Call it when no thread uses the pool.
    ~DatabasePool();

    /// For the work of one thread, such as a schema, before others use the pool.
    Database& Writer() { return _writer; }
    /// Runs `work` in a transaction of its own: on a reader that no other thread uses meanwhile, or on the writer, in
    /// turn with other writes. `work` is undone when it throws, and an error of its commit is thrown here.
    void Transact(Database::Access access, FunctionRef<void(Database&)> work);

private:
    struct Write;

    void Read(FunctionRef<void(Database&)> work);
    void WriteWhileOpen();
    /// In one transaction, each in a savepoint of its own.
    void WriteTogether(std::span<Write* const> writes);
    void CheckpointWhileOpen();
    /// On the writing thread, between writes: copies the whole log back and waits for readers to leave it, so that
    /// the next commit writes it from its start.
    void RestartLog();

    std::filesystem::path _file;
    size_t _mostReaders;
    Database _writer;       ///< Only the writing thread uses it once the pool is in use.
    Database _checkpointer; ///< Only the checkpointing thread uses it.
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<Database>> _readers;
    std::vector<Database*> _idle; ///< The last returned is lent first, as its cache is warmest.

    std::condition_variable _queued;
    std::deque<Write*> _writes;
    std::condition_variable _logGrew;
    int _logPages = 0;         ///< After the last commit, once the log has become long.
    int _writerLogPages = 0;   ///< After the last commit; only the writing thread uses it.
    std::mutex _checkpointing; ///< Held by a checkpoint of the pool's, as only one at a time can be made.
    bool _closing = false;
    std::thread _writing;
    std::thread _checkpoints;
};

} // namespace VORN::Server
