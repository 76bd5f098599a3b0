/*
 * Wraps the calls of SQLite so that failures become exceptions. A DatabaseError reads its words
 * and code from the connection, which remembers only its latest error, so it must be made before
 * any other call there. Columns are read after Step has returned true.
 */
#include "engine/storage/database.h"

#include <cstring>

#include <fmt/format.h>

namespace vorl {
namespace {

/// The database's own words for a full disk are often just "disk I/O error".
std::string DescribeFailure(sqlite3* database) {
    const int cause = sqlite3_system_errno(database);
    // The system's reason is added to I/O errors only, as in "disk I/O error (No space left on
    // device)".
    if (sqlite3_errcode(database) != SQLITE_IOERR || cause == 0) return sqlite3_errmsg(database);
    return fmt::format("{} ({})", sqlite3_errmsg(database), std::strerror(cause));
}

}  // namespace

DatabaseError::DatabaseError(sqlite3* database)
    : std::runtime_error(DescribeFailure(database)), code(sqlite3_errcode(database)) {}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(database);
    }
}

std::string RowsTable(sqlite3* database) {
    Statement tables(database,
                     "SELECT t.name FROM sqlite_master AS t WHERE t.type IN ('table', 'view') AND "
                     "(SELECT count(*) FROM pragma_table_info(t.name) AS c WHERE c.name IN "
                     "('key', 'value')) = 2 ORDER BY t.name != 'preferences', t.rowid LIMIT 1");
    std::string name = tables.Step() ? tables.Text(0) : "preferences";
    tables.Reset();
    // Doubles each quote, as SQL asks inside a quoted name: a"b becomes a""b, and the search goes
    // on past both.
    for (std::size_t quote = name.find('"'); quote != std::string::npos;
         quote = name.find('"', quote + 2)) {
        name.insert(quote, 1, '"');
    }
    return name;
}

Statement::Statement(sqlite3* database, const char* sql) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    // Owned before the check, which may throw.
    statement_.reset(prepared);
    Check(result);
}

bool Statement::Step() {
    if (sqlite3_step(get()) == SQLITE_ROW) return true;
    // Resetting returns the error of a failed step and OK after a normal end, so one check serves
    // both.
    Check(sqlite3_reset(get()));
    return false;
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(get(), column);
    if (text == nullptr) return {};
    // The length is asked for after the text, whose conversion to UTF-8 may change it.
    return {text, text + sqlite3_column_bytes(get(), column)};
}

std::optional<PreferenceValue> Statement::ValueOrNull(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Value(column);
}

PreferenceValue Statement::Value(int column) const {
    switch (sqlite3_column_type(get(), column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(get(), column)};
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(get(), column));
        // Blobs are read as text too, and a NULL as an empty string.
        default: return Text(column);
    }
}

}  // namespace vorl
