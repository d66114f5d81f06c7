// Reads the configuration tables: gzip-compressed JSON arrays of rows, under "Datas/" among the assets.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/core/type_name.hpp>

#include "base/json_mapping.h"

namespace ladle::core {

// A table is missing, damaged or empty where it may not be. The game cannot go on without it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The name of a row type without its namespaces.
template <class Row>
std::string RowName() {
  const std::string name = boost::core::type_name<Row>();
  return name.substr(name.rfind(':') + 1);
}

// The JSON text of the table at `path` below "Datas/".
std::string ReadTableText(std::string_view path, std::string_view rowName);
std::string ChapterTablePath(int cityId, int sceneId, std::string_view rowName);

template <class Row>
std::vector<Row> LoadDatas(std::string_view path) {
  try {
    return base::FromJson<std::vector<Row>>(ReadTableText(path, RowName<Row>()));
  } catch (const base::FormatError& error) {
    throw TableError(std::string(path) + ": " + error.what());
  }
}

// The table that has a folder of its own name.
template <class Row>
std::vector<Row> LoadDatas() {
  return LoadDatas<Row>(RowName<Row>() + "/" + RowName<Row>());
}

// The table of one restaurant.
template <class Row>
std::vector<Row> LoadDatas(int cityId, int sceneId) {
  return LoadDatas<Row>(ChapterTablePath(cityId, sceneId, RowName<Row>()));
}

// The first row alone, of a table named in any of the ways above.
template <class Row, class... Where>
Row LoadData(const Where&... where) {
  std::vector<Row> rows = LoadDatas<Row>(where...);
  if (rows.empty()) throw TableError("'" + RowName<Row>() + "' has no rows");
  return std::move(rows.front());
}

void ReportMissingRow(std::string_view rowName);

// For a row that ought to exist. When it does not, that is logged as an error and play goes on with a
// blank one, as the key may have come from a damaged save.
template <class Row>
const Row& Required(const Row* row) {
  if (row) return *row;
  static const Row kBlank{};
  ReportMissingRow(RowName<Row>());
  return kBlank;
}

}  // namespace ladle::core
