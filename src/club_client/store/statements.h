// The prepared statements of one database. Parsing a statement costs more than running it, so each is
// parsed once.
#pragma once

#include <map>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace ladle::club_client {

class Statements {
 public:
  explicit Statements(const SQLite::Database& db) : db_(db) {}

  // Read the rows to their end or reset the statement, and before the same SQL is used again.
  SQLite::Statement& Query(const std::string& sql, const auto&... values) const {
    SQLite::Statement& statement = prepared_.try_emplace(sql, db_, sql).first->second;
    statement.tryReset();
    SQLite::bind(statement, values...);
    return statement;
  }

  void Execute(const std::string& sql, const auto&... values) { Query(sql, values...).exec(); }

 private:
  const SQLite::Database& db_;
  mutable std::map<std::string, SQLite::Statement> prepared_;
};

}  // namespace ladle::club_client
