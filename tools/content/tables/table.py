"""A table with the source to blame for it, and the tables that are simply listed row by row."""

from dataclasses import dataclass
from pathlib import Path

from content.languages import Phrase
from content.step import require
from content.toml_source import read_toml, with_defaults


@dataclass
class Table:
    source: Path
    rows: list[dict]

    def where(self, **values: object) -> list[dict]:
        return [row for row in self.rows
                if all(row.get(column) == value for column, value in values.items())]

    def column(self, name: str) -> list:
        return [row[name] for row in self.rows]

    def require(self, holds: object, entry: object, problem: str) -> None:
        require(holds, self.source, entry, problem)


def load_listed(folder: Path) -> dict[str, Table]:
    """Each section of each file is a table: its `columns` and its `rows`.

    A column named `Name*` holds a phrase, and stands for `Name`, `NameCn` and the rest.
    """
    tables = {}
    for source in sorted(folder.glob("*.toml")):
        for path, given in read_toml(source).items():
            require(path not in tables, source, path, "is listed twice")
            section = with_defaults(given, source, {"columns", "rows"}, {})
            tables[path] = Table(source, [
                _row(section["columns"], values, source, f"{path} row {index}")
                for index, values in enumerate(section["rows"])])
    return tables


def _row(columns: list[str], values: list, source: Path, entry: str) -> dict:
    require(len(values) == len(columns), source, entry,
            f"has {len(values)} values for {len(columns)} columns")
    row = {}
    for column, value in zip(columns, values):
        if column.endswith("*"):
            row |= Phrase.parse(value, source, entry).columns(column[:-1])
        else:
            row[column] = value
    return row
