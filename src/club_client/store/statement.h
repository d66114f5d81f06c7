// Prepares an SQL statement and binds its parameters in one step.
#pragma once

#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace ladle::club_client {

template <class... Values>
SQLite::Statement Bound(const SQLite::Database& db, const std::string& sql, const Values&... values) {
  SQLite::Statement statement(db, sql);
  SQLite::bind(statement, values...);
  return statement;
}

}  // namespace ladle::club_client
