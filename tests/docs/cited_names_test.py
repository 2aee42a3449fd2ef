#!/usr/bin/env python3
"""cited_names.py on small docs: what it takes for a citation and what it finds stale."""

import os
import stat
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cited_names  # noqa: E402

TEST_NAMES = [
    "qt.MainWindowTest.AQuitWhileTheErrorBoxIsOpen",
    "e2e.hostile-paths",
    "checker.Disc/FindingTest.PointsAtTheMistakeAndNothingElse/PathWithANulByte",
    "win32.autorun-hostile",
    "text.windows",
    "e2e.windows",
]

# (what the doc says, the check, the parts left out, what is found stale)
CASES = [
    # Test names, exact or with "*", GoogleTest's and scripts' alike.
    ("`qt.MainWindowTest.AQuitWhileTheErrorBoxIsOpen`", "test-names", [], []),
    ("`ui.MainWindowTest.AQuitWhileTheErrorBoxIsOpen`", "test-names", [],
     ["`ui.MainWindowTest.AQuitWhileTheErrorBoxIsOpen`"]),
    ("`qt.MainWindowTest.AQuit*`, `qt.*ErrorBox*`", "test-names", [], []),
    ("`qt.ScreenshotWindowTest.*`", "test-names", [], ["`qt.ScreenshotWindowTest.*`"]),
    ("`e2e.hostile-paths`", "test-names", [], []),
    ("`e2e.hostile_paths`", "test-names", [], ["`e2e.hostile_paths`"]),
    ("`checker.Disc/FindingTest.PointsAtTheMistakeAndNothingElse/PathWithANulByte`",
     "test-names", [], []),
    ("`checker.Disc/FindingTest.PointsAtTheMistakeAndNothingElse/PathWithANul`", "test-names",
     [], ["PathWithANul`"]),
    # File names are no test names.
    ("`qt.conf`, `autorun.exe`, `program.tar.xz`, `libfontconfig.so.1`, `e.g.`", "test-names",
     [], []),
    # The Windows build's names are its own (a Linux group's test may be called "windows");
    # a part left out is checked elsewhere.
    ("`win32.autorun-gone`, `catalogue.windows`", "test-names", [], []),
    ("`win32.autorun-gone`, `win32.autorun-hostile`, `text.windows`", "windows-test-names", [],
     ["`win32.autorun-gone`"]),
    ("`e2e.windows`, `e2e.window`", "test-names", [], ["`e2e.window`"]),
    ("`e2e.windows`, `text.windows`", "windows-test-names", [], []),
    ("`fuzz.Catalogue`", "test-names", ["fuzz"], []),
    ("`fuzz.Catalogue`", "test-names", [], ["`fuzz.Catalogue`"]),
    # Scripts and paths in the repository and the build.
    ("`scripts/build.sh`, `tests/qt`, `qt/MainWindowView`, `make-disc.sh`", "paths", [], []),
    ("`scripts/gone.sh -x`", "paths", [], ["`scripts/gone.sh`"]),
    ("`tests/ui` and `gone.sh`", "paths", [], ["`tests/ui`", "`gone.sh`"]),
    ("`autorun.sh`, `.linux/lib`, `DB/Menu.mob`, `/usr/bin/disc-check`, `x-content/win32-software`",
     "paths", [], []),
    ("`build/qt/autorun`, `DISC=build/qt/gone`", "paths", [], []),
    ("`build/qt/gone`", "paths", [], ["`build/qt/gone`"]),
    ("`build/bench/PictureBench --benchmark_min_time=1`", "paths", ["bench"], []),
    ("`build/bench/PictureBench`", "paths", [], ["`build/bench/PictureBench`"]),
    # Links.
    ("[guide](docs/guide.md), [web](https://example.com/), [here](#testing)", "paths", [], []),
    ("[gone](docs/gone.md#part), ![window](docs/window.png)", "paths", [],
     ["docs/gone.md", "docs/window.png"]),
    # Commands of shell code blocks.
    ("```sh\nscripts/build.sh   # builds\nsudo sh -c true\nFOO=1 build/qt/autorun\n```",
     "commands", [], []),
    ("```sh\ncd sample-disc && ../build/qt/autorun\ncd build && ctest-missing -N\n```",
     "commands", [], ["`ctest-missing`"]),
    ("```bash\nscripts/gone.sh out/disc\n```", "commands", [], ["`scripts/gone.sh`"]),
    ("```sh\ndisc-chek --json sample-disc\n```", "commands", [], ["`disc-chek`"]),
    ("```sh\nscripts/make-disc.sh a b \\\n    && disc-chek c\n```", "commands", [],
     ["`disc-chek`"]),
    ("```text\ndisc-chek\n`ui.Gone`\n```", "commands", [], []),
    ("```text\n`ui.Gone`\n```", "test-names", [], []),
]


def write(path, text="", executable=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class CitedNamesTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.work.name, "repo")
        self.build = os.path.join(self.work.name, "out")
        for name in ("scripts/build.sh", "scripts/make-disc.sh", "tests/qt/screenshot.sh",
                     "qt/MainWindowView.h", "docs/guide.md", "sample-disc/README.md"):
            write(os.path.join(self.root, name))
        write(os.path.join(self.build, "CMakeCache.txt"))
        write(os.path.join(self.build, "qt/autorun"), executable=True)

    def tearDown(self):
        self.work.cleanup()

    def test_cases(self):
        for doc, kind, left_out, stale in CASES:
            with self.subTest(doc=doc, kind=kind):
                readme = os.path.join(self.root, "README.md")
                write(readme, textwrap.dedent(doc) + "\n")
                repository = cited_names.Repository(self.root, self.build, left_out,
                                                    ["text", "catalogue", "win32"])
                found = cited_names.check(repository, [readme], kind, TEST_NAMES,
                                          kind == "windows-test-names")
                self.assertEqual(len(found), len(stale), found)
                for problem, expected in zip(found, stale):
                    self.assertIn(expected, problem)
                    self.assertTrue(problem.startswith("README.md:"), problem)

    def test_docs_are_every_markdown_file_but_build_trees(self):
        write(os.path.join(self.root, "build/CMakeCache.txt"))
        write(os.path.join(self.root, "build/_deps/x/README.md"))
        write(os.path.join(self.root, "README.md"))
        found = [os.path.relpath(d, self.root) for d in cited_names.doc_files(self.root)]
        self.assertEqual(sorted(found), ["README.md", "docs/guide.md", "sample-disc/README.md"])


if __name__ == "__main__":
    unittest.main()
