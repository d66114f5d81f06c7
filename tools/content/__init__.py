"""The content pipeline: each sub-package turns one kind of source in assets/ into what the game loads."""
