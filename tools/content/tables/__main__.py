from content.step import run
from content.tables import build

run(build)
