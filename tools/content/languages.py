"""A text in all of the game's languages."""

import re
from dataclasses import dataclass
from pathlib import Path

from content.step import require

LANGUAGES = ("en", "cn", "tw", "fr", "de", "es", "pt", "it", "ru", "ja", "ko")

_PLACEHOLDER = re.compile(r"\{(\w+)[^{}]*\}")


@dataclass(frozen=True)
class Phrase:
    """One wording for each of LANGUAGES, in that order."""

    wordings: tuple[str, ...]

    @classmethod
    def checked(cls, wordings: list[str], source: Path, entry: str) -> "Phrase":
        require(len(wordings) == len(LANGUAGES), source, entry,
                f"has {len(wordings)} languages instead of {len(LANGUAGES)}")
        english = set(_PLACEHOLDER.findall(wordings[0]))
        for language, wording in zip(LANGUAGES, wordings):
            require(wording, source, entry, f"is empty in {language}")
            require(set(_PLACEHOLDER.findall(wording)) == english, source, entry,
                    f"has other placeholders in {language} than in English")
        return cls(tuple(wordings))

    @classmethod
    def parse(cls, line: str, source: Path, entry: str) -> "Phrase":
        """Reads the one-line form, in which bars part the languages."""
        return cls.checked([wording.strip() for wording in line.split("|")], source, entry)

    @property
    def english(self) -> str:
        return self.wordings[0]

    def fill(self, **values: object) -> "Phrase":
        """Fills the named placeholders. A value that is a phrase gives each language its own."""

        def filled(index: int) -> str:
            own = {name: value.wordings[index] if isinstance(value, Phrase) else value
                   for name, value in values.items()}
            return self.wordings[index].format(**own)

        return Phrase(tuple(map(filled, range(len(LANGUAGES)))))

    def columns(self, name: str, english: str = "") -> dict[str, str]:
        """The table columns `name`, `nameCn`, `nameTw`... `english` is a suffix for the first."""
        suffixes = [english] + [language.capitalize() for language in LANGUAGES[1:]]
        return {name + suffix: wording for suffix, wording in zip(suffixes, self.wordings)}
