"""The check that `balance.py` makes of a log."""

import unittest

from balance import broken_bounds, read_log

LOG = """finished 1-1 in 187 s, longest wait 12 s
finished 1-2 in 4000 s, longest wait 300 s
finished 2-1 in 900 s, longest wait 40 s
"""


class BoundsTest(unittest.TestCase):
    def test_each_broken_bound_is_named(self):
        cases = [("", "", None), ("187 s", "119 s", "1-1 took"), ("4000 s", "7100 s", "the first city"),
                 ("900 s", "899 s", "2-1 took"), ("300 s", "301 s", "the longest wait in 1-2"),
                 ("2-1", "2-2", "2-1 was not finished")]
        for old, new, fault in cases:
            with self.subTest(fault):
                faults = broken_bounds(read_log(LOG.replace(old, new)), ["1-1", "1-2", "2-1"])
                self.assertEqual([each[:len(fault or "")] for each in faults], [fault] if fault else [])
