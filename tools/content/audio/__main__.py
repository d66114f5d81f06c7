from content.audio import build
from content.step import run

if __name__ == "__main__":  # the processes that render import this module too
    run(build)
