#include "server/Database.h"

#include <semaphore>

#include <sqlite3.h>

namespace VORN::Server {
namespace {

/// How long a connection waits for another's lock on the file, such as an operator's command for the server's writer,
/// which may hold it nearly all the time under load.
constexpr std::chrono::seconds LongestBusyWait{60};
/// The log's length in pages from which the pool copies it back into the file, as SQLite does by default.
constexpr int CheckpointPages = 1000;
/// Readers that always overlap keep a log from starting afresh, and from this length on, 16 MB, the pool's writer
/// waits for them between its writes. Only it can: another connection would seldom find the write lock free.
constexpr int RestartPages = 4 * CheckpointPages;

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

/// Leaves a kept statement ready for its next use, holding no lock and none of the caller's values.
struct ResetWhenDone {
    ~ResetWhenDone() {
        sqlite3_reset(Statement);
        sqlite3_clear_bindings(Statement);
    }
    sqlite3_stmt* Statement;
};

} // namespace

std::string Row::Text(size_t column) const {
    return IsNull(column) ? "" : std::get<std::string>(Cells[column]);
}

int64_t Row::Integer(size_t column) const {
    return IsNull(column) ? 0 : std::get<int64_t>(Cells[column]);
}

Database::Database(const std::filesystem::path& file, Access access)
    : _connection(nullptr, &sqlite3_close), _access(access) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    // SQLite's own wait looks again only every 100 ms, and so may never find the lock free between the writes of a
    // busy server; this one looks every millisecond.
    sqlite3_busy_handler(
        connection,
        [](void*, int tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return tries < std::chrono::milliseconds(LongestBusyWait).count() ? 1 : 0;
        },
        nullptr);
    ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    if (access == Access::Reads)
        ExecuteScript("PRAGMA query_only = ON");
}

Database::Database() : _connection(nullptr, &sqlite3_close), _access(Access::Reads) {}

Database::~Database() {
    _statements.clear(); // A connection closes only once its statements are finalized.
}

void Database::Transact(FunctionRef<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_access == Access::Writes)
        Execute("BEGIN IMMEDIATE");
    else
        Execute("BEGIN");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::ExecuteScript(Sql script) {
    const std::scoped_lock lock(_mutex);
    if (!_connection)
        throw DatabaseException("This connection is to no file.");
    Check(sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
}

int Database::Execute(Sql sql, Parameters parameters) {
    const std::scoped_lock lock(_mutex);
    Query(sql, parameters);
    return sqlite3_changes(_connection.get());
}

std::vector<Row> Database::Query(Sql sql, Parameters parameters) {
    const std::scoped_lock lock(_mutex);
    sqlite3_stmt* statement = Prepared(sql);
    const ResetWhenDone reset{statement};
    for (int index = 0; const SqlValue& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    const int columns = sqlite3_column_count(statement);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        row.Cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.Cells.push_back(ReadCell(statement, column));
    }
    Check(status);
    return rows;
}

std::optional<Row> Database::QueryOne(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::Checkpoint(bool restart) {
    const std::scoped_lock lock(_mutex);
    Check(sqlite3_wal_checkpoint_v2(_connection.get(), nullptr,
                                    restart ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
}

void Database::OnCommit(std::function<void(int pages)> committed) {
    const std::scoped_lock lock(_mutex);
    _committed = std::move(committed);
    // This replaces the automatic checkpoint, which works through the same hook.
    sqlite3_wal_hook(
        _connection.get(),
        [](void* database, sqlite3*, const char*, int pages) {
            static_cast<Database*>(database)->_committed(pages);
            return SQLITE_OK;
        },
        this);
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    if (!_connection)
        throw DatabaseException("This connection is to no file.");
    auto& kept = _statements[sql.Text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(_connection.get(), sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::Check(int status) const {
    if (status == SQLITE_READONLY && _access == Access::Reads)
        throw WriteRefused(sqlite3_errmsg(_connection.get()));
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseException(sqlite3_errmsg(_connection.get()));
}

struct DatabasePool::Write {
    FunctionRef<void(Database&)> Work;
    std::exception_ptr Error;
    std::binary_semaphore Done{0};
};

DatabasePool::DatabasePool(const std::filesystem::path& file, size_t readers)
    : _file(file), _mostReaders(std::max<size_t>(1, readers)), _writer(file), _checkpointer(file) {
    _writer.OnCommit([this](int pages) {
        _writerLogPages = pages; // On the writing thread, which starts the log afresh once it is long.
        if (pages < CheckpointPages)
            return;
        const std::scoped_lock lock(_mutex);
        _logPages = pages;
        _logGrew.notify_one();
    });
    _writing = std::thread([this] { WriteWhileOpen(); });
    _checkpoints = std::thread([this] { CheckpointWhileOpen(); });
}

DatabasePool::~DatabasePool() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
        _queued.notify_one();
        _logGrew.notify_one();
    }
    _writing.join();
    _checkpoints.join();
}

void DatabasePool::Transact(Database::Access access, FunctionRef<void(Database&)> work) {
    if (access == Database::Access::Reads) {
        Read(work);
        return;
    }
    Write write{work};
    {
        const std::scoped_lock lock(_mutex);
        _writes.push_back(&write);
        _queued.notify_one();
    }
    write.Done.acquire();
    if (write.Error)
        std::rethrow_exception(write.Error);
}

void DatabasePool::Read(FunctionRef<void(Database&)> work) {
    Database* reader = nullptr;
    {
        std::unique_lock lock(_mutex);
        _returned.wait(lock, [&] { return !_idle.empty() || _readers.size() < _mostReaders; });
        if (!_idle.empty()) {
            reader = _idle.back();
            _idle.pop_back();
        } else {
            reader = _readers.emplace_back(std::make_unique<Database>(_file, Database::Access::Reads)).get();
        }
    }
    const auto giveBack = [&] {
        const std::scoped_lock lock(_mutex);
        _idle.push_back(reader);
        _returned.notify_one();
    };
    try {
        reader->Transact([&] { work(*reader); });
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

void DatabasePool::WriteWhileOpen() {
    std::vector<Write*> writes;
    std::unique_lock lock(_mutex);
    while (true) {
        _queued.wait(lock, [&] { return !_writes.empty() || _closing; });
        if (_writes.empty())
            return;
        writes.assign(_writes.begin(), _writes.end());
        _writes.clear();
        lock.unlock();
        WriteTogether(writes);
        for (Write* write : writes)
            write->Done.release();
        if (_writerLogPages >= RestartPages)
            RestartLog();
        lock.lock();
    }
}

void DatabasePool::WriteTogether(std::span<Write* const> writes) {
    try {
        _writer.Transact([&] {
            for (Write* write : writes) {
                _writer.Execute("SAVEPOINT one_write");
                try {
                    write->Work(_writer);
                    _writer.Execute("RELEASE one_write");
                } catch (...) {
                    write->Error = std::current_exception();
                    // Throws when the failure has undone the whole transaction, which fails every write of it.
                    _writer.Execute("ROLLBACK TO one_write");
                    _writer.Execute("RELEASE one_write");
                }
            }
        });
    } catch (...) {
        // Nothing of them was kept.
        for (Write* write : writes)
            if (!write->Error)
                write->Error = std::current_exception();
    }
}

void DatabasePool::RestartLog() {
    try {
        // A checkpoint under way would make this one fail at once.
        const std::scoped_lock one(_checkpointing);
        _writer.Checkpoint(true);
        _writerLogPages = 0;
    } catch (const DatabaseException&) {
        // Another process writes, or a reader held on; the next write tries again.
    }
}

void DatabasePool::CheckpointWhileOpen() {
    std::unique_lock lock(_mutex);
    while (true) {
        _logGrew.wait(lock, [&] { return _logPages > 0 || _closing; });
        if (_closing)
            return;
        _logPages = 0;
        lock.unlock();
        try {
            const std::scoped_lock one(_checkpointing);
            _checkpointer.Checkpoint(false);
        } catch (const DatabaseException&) {
            // Another connection is copying it back, or a reader held on; the next commit tries again.
        }
        lock.lock();
    }
}

} // namespace VORN::Server
