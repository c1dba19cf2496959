#!/usr/bin/env python3
"""The link check on a small tree: links to pages, pictures and headings that
are there pass (a heading with code and punctuation, a repeated heading's
second anchor, a link inside a code block or inline code that is no link);
a missing page, a missing picture and a missing heading each fail it with
the page, the line and the reason.

    check_doc_links_test.py CHECK_DOC_LINKS_PY
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.abspath(sys.argv[1])

README = """# probe

See [the host](doc/host.md#exit-status-and-outcome), the
![picture](doc/shot.png) and [again](doc/host.md#notes-1).

    build/bin/kostra calc [not a link](doc/none.md)

Also `[not a link](doc/none.md)` and [outside](https://example.org/x).
"""

HOST = """# The host `kostra`

## Exit status and outcome

Back to [the start](../README.md#probe) and [here](#the-host-kostra).

## Notes

## Notes
"""


class CheckDocLinks(unittest.TestCase):
    def run_on(self, readme, host=HOST):
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "doc"))
            for name, text in (("README.md", readme), ("doc/host.md", host)):
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(text)
            open(os.path.join(root, "doc", "shot.png"), "wb").close()
            return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)

    def test_passes_links_that_reach_their_targets(self):
        done = self.run_on(README)
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertIn("2 pages, 0 broken links", done.stdout)

    def test_fails_each_broken_link_by_page_and_line(self):
        cases = [
            ("[gone](doc/gone.md)", "README.md:10: doc/gone.md: no such file"),
            ("![gone](doc/gone.png)", "README.md:10: doc/gone.png: no such file"),
            ("[gone](doc/host.md#exit-status)", "README.md:10: doc/host.md#exit-status: no heading '#exit-status'"),
            ("[third](doc/host.md#notes-2)", "README.md:10: doc/host.md#notes-2: no heading '#notes-2'"),
        ]
        for link, message in cases:
            with self.subTest(link=link):
                done = self.run_on(README + "\n" + link + "\n")
                self.assertEqual(done.returncode, 1, done.stdout)
                self.assertIn(message, done.stdout)
                self.assertIn("1 broken links", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
