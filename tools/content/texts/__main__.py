from content.step import run
from content.texts import build

run(build)
