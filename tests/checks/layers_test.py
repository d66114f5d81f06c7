import unittest

from checks.layers import faults


class LayersTest(unittest.TestCase):
    def test_finds_each_kind_of_fault(self):
        cases = [
            ({"core/a.h": '#include "engine/b.h"', "engine/sdl/c.cpp": "#include <SDL.h>"}, None),
            ({"engine/a.h": '#include "core/b.h"'}, "may not include"),
            ({"desktop/a.h": '#include "core/b.h"'}, "may not include"),
            ({"ranking_client/a.h": '#include "club_client/b.h"'}, "may not include"),
            ({"shell/a.cpp": "#include <SDL2/SDL.h>"}, "includes SDL"),
            ({"core/a.h": '#include "core/b.h"', "core/b.h": '#include "core/a.h"'}, "circle"),
            ({"misc/a.h": ""}, "no place"),
        ]
        for sources, expected in cases:
            with self.subTest(sources):
                self.assertRegex("".join(faults(sources)), expected or "^$")


if __name__ == "__main__":
    unittest.main()
