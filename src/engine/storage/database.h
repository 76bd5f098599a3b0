#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "engine/storage/preference_value.h"

namespace vorl {

/// A failure of the database, with its words and its code.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database);

    /// The file itself is at fault, rather than the disk or another program.
    bool unreadable() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// Runs statements that return no rows. Throws `DatabaseError`.
void Execute(sqlite3* database, const char* sql);

/// The table of a preferences file that holds its rows, quoted for a statement's text: the game's
/// own, or else the first with a key and a value, as a table renamed by hand or by another version
/// would be.
std::string RowsTable(sqlite3* database);

/// One prepared statement. Its failures throw `DatabaseError`.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    void Bind(int slot, std::int64_t value) { Check(sqlite3_bind_int64(get(), slot, value)); }
    void Bind(int slot, float value) { Check(sqlite3_bind_double(get(), slot, value)); }
    void Bind(int slot, const std::string& value) {
        Check(
            sqlite3_bind_text(get(), slot, value.data(), static_cast<int>(value.size()), nullptr));
    }

    /// True when it has come to a row; otherwise it is ready to run again.
    bool Step();

    /// Makes it ready to run again before it has come to its end.
    void Reset() { sqlite3_reset(get()); }

    int Columns() const { return sqlite3_column_count(get()); }
    bool IsNull(int column) const { return sqlite3_column_type(get(), column) == SQLITE_NULL; }
    bool IsText(int column) const { return sqlite3_column_type(get(), column) == SQLITE_TEXT; }
    bool IsNumber(int column) const {
        const int type = sqlite3_column_type(get(), column);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(get(), column); }
    std::string Text(int column) const;
    PreferenceValue Value(int column) const;
    /// Nothing for a NULL.
    std::optional<PreferenceValue> ValueOrNull(int column) const;

private:
    sqlite3_stmt* get() const { return statement_.get(); }
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database_);
    }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace vorl
