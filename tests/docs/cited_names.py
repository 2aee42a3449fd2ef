#!/usr/bin/env python3
"""The docs cite only what exists: test names, scripts, repository paths, commands, links.

What counts as a citation, in the repository's Markdown files (build trees left out):
  * a test name: inline code that is one `group.Name` word, the group in lower case, the rest
    a GoogleTest name (an upper-case letter, "*" or "/" in it) or a script test's name
    (`e2e.hostile-paths`), not a file name (`qt.conf`). It must match a test of `ctest -N`,
    "*" as a wildcard. The Windows build's own names (`win32.*`, and `<group>.windows` for the
    groups it runs under Wine) are checked by the Windows build, the others by the Linux one.
  * a script or path: the first word of inline code, or of a command in a shell code block,
    when it holds "/" and starts with a top-level entry of the repository (`scripts/make-disc.sh`,
    `tests/qt`, `qt/MainWindowView` for its .h and .cpp) or `build/` (the build's output), or
    when it is a bare `name.sh`: it must exist.
  * a command: the first word of every command in a shell code block (sh, bash, console or no
    language): a program of the build, a file of the repository or a program on PATH.
  * a link: a relative Markdown link target must exist.

A part this build leaves out (the fuzz tests, the benchmarks) is named after the kind of check:
its test group and its build folder are checked by a build that has them.

Usage: cited_names.py ROOT BUILD_DIR (test-names | windows-test-names | paths | commands)
                      [--windows-groups=GROUP,...] [PART_LEFT_OUT...]
"""

import fnmatch
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys

# Last parts of file names that look like "word.ext" in inline code and are no test names.
FILE_EXTENSIONS = {
    "a", "bmp", "c", "cmake", "conf", "cpp", "deb", "desktop", "dsc", "exe", "gif", "gz", "h",
    "htm", "html", "ico", "in", "inf", "ini", "iso", "jad", "jar", "jpg", "json", "log", "md",
    "mid", "mob", "o", "png", "py", "sh", "sis", "so", "svg", "tar", "ttf", "txt", "xml", "xz",
    "zip", "3gp",
}
# Files a disc or package holds, named bare in the docs, that no repository file is called.
MADE_ELSEWHERE = {"autorun.sh"}
SHELL_LANGUAGES = {"", "sh", "bash", "shell", "console"}
BUILTINS = {"cd", "export", "set", "source", ".", "echo", "exit", "true", "false", "[", "test"}
PREFIX_COMMANDS = {"sudo", "env", "exec", "time", "nice"}
TEST_NAME = re.compile(r"([a-z][a-z0-9-]*)\.(\S+)")
ASSIGNMENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*=")
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")


def is_build_tree(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def doc_files(root):
    """The repository's Markdown files, build trees and hidden folders left out."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".") and not is_build_tree(os.path.join(folder, d)))
        found += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".md")]
    return found


class Citation:
    def __init__(self, doc, line, text, kind, cwd=""):
        self.doc, self.line, self.text, self.kind, self.cwd = doc, line, text, kind, cwd


def inline_code(text):
    """Inline code spans outside fenced blocks, with their line numbers."""
    spans = []
    in_fence = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith(("```", "~~~")):
            in_fence = not in_fence
            continue
        if not in_fence:
            spans += [(number, m.group(2).strip())
                      for m in re.finditer(r"(`+)(.+?)\1", line)]
    return spans


def shell_blocks(text):
    """Lines of shell code blocks, continuation lines joined."""
    lines = []
    language = None
    pending, start = "", 0
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith(("```", "~~~")):
            language = None if language is not None else stripped.strip("`~").strip().lower()
            continue
        if language not in SHELL_LANGUAGES:
            continue
        if not pending:
            start = number
        pending += line.rstrip("\\").strip() + " "
        if not line.rstrip().endswith("\\"):
            lines.append((start, pending.strip()))
            pending = ""
    return lines


def words(text):
    try:
        lexer = shlex.shlex(text, posix=True, punctuation_chars=True)
        lexer.whitespace_split = True
        return list(lexer)
    except ValueError:
        return text.split()


def commands(line):
    """The simple commands of a shell line: their words, without leading assignments."""
    result, current = [], []
    for word in words(line.split(" #")[0] if not line.startswith("#") else ""):
        if word in ("&&", "||", ";", "|", "&"):
            result.append(current)
            current = []
        elif current or not ASSIGNMENT.match(word):
            current.append(word)
    result.append(current)
    return [c for c in result if c]


def is_test_name(text):
    match = TEST_NAME.fullmatch(text)
    if not match:
        return False
    rest = match.group(2)
    if rest[0].isupper() or "*" in rest or "/" in rest:
        return True
    return re.fullmatch(r"[a-z0-9_-]+", rest) is not None and rest not in FILE_EXTENSIONS


def is_windows_name(name, windows_groups):
    group, _, rest = name.partition(".")
    return group == "win32" or (rest == "windows" and group in windows_groups)


def citations(root, doc):
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    found = []
    for number, span in inline_code(text):
        if is_test_name(span):
            found.append(Citation(doc, number, span, "test"))
            continue
        first = commands(span)[0][0] if commands(span) else ""
        if "/" in first or first.endswith(".sh"):
            found.append(Citation(doc, number, first, "path"))
    for number, line in shell_blocks(text):
        cwd = ""
        for command in commands(line):
            while command and command[0] in PREFIX_COMMANDS:
                command = command[1:]
            if not command:
                continue
            if command[0] == "cd" and len(command) > 1:
                cwd = os.path.normpath(os.path.join(cwd, command[1]))
            found.append(Citation(doc, number, command[0], "command", cwd))
    for number, line in enumerate(text.splitlines(), 1):
        for target in LINK.findall(line):
            if not re.match(r"[a-z]+:|#", target):
                found.append(Citation(doc, number, target.split("#")[0], "link"))
    return found


class Repository:
    def __init__(self, root, build, left_out=(), windows_groups=()):
        self.root, self.build = root, build
        self.left_out, self.windows_groups = set(left_out), set(windows_groups)
        self.top = {e for e in os.listdir(root)
                    if not e.startswith(".") and not is_build_tree(os.path.join(root, e))}
        self.files = {}  # file name -> paths, the repository's own and the build's programs
        for base in (root, build):
            for folder, subfolders, names in os.walk(base):
                subfolders[:] = [d for d in subfolders if not d.startswith(".")
                                 and d != "CMakeFiles" and (base == build or
                                 not is_build_tree(os.path.join(folder, d)))]
                for name in names:
                    self.files.setdefault(name, []).append(os.path.join(folder, name))

    def path_exists(self, path, cwd=""):
        """None when `path` names nothing checkable, else whether it exists."""
        if path.startswith(("/", "~", "…")):
            return None
        path = os.path.normpath(os.path.join(cwd, path))
        if path.startswith(".."):
            return None
        first = path.split("/")[0]
        if first == "build" and path.split("/")[1:2] and path.split("/")[1] in self.left_out:
            return None
        if first == "build":
            full = os.path.join(self.build, path[len("build/"):]) if path != "build" else self.build
        elif first in self.top:
            full = os.path.join(self.root, path)
        else:
            return None
        return bool(glob_exists(full) or ("." not in os.path.basename(path)
                                          and glob_exists(full + ".*")))

    def script_exists(self, name):
        return name in MADE_ELSEWHERE or name in self.files

    def program_exists(self, name):
        built = any(os.access(p, os.X_OK) for p in self.files.get(name, []))
        return built or name in self.files or shutil.which(name) is not None


def glob_exists(pattern):
    return bool(glob.glob(pattern)) or os.path.exists(pattern)


def check(repository, docs, kind, test_names=None, windows=False):
    """Findings, one line each, for the citations of one kind."""
    problems = []
    for doc in docs:
        where = os.path.relpath(doc, repository.root)
        for c in citations(repository.root, doc):
            place = f"{where}:{c.line}: "
            if kind in ("test-names", "windows-test-names") and c.kind == "test":
                if (is_windows_name(c.text, repository.windows_groups) != windows
                        or c.text.split(".")[0] in repository.left_out):
                    continue
                if not fnmatch.filter(test_names, c.text):
                    problems.append(place + f"`{c.text}` names no test of the build")
            elif kind == "paths" and c.kind == "path":
                exists = (repository.script_exists(c.text) if "/" not in c.text
                          else repository.path_exists(c.text))
                if exists is False:
                    problems.append(place + f"`{c.text}` is in neither the repository nor "
                                    "the build")
            elif kind == "paths" and c.kind == "link":
                target = os.path.normpath(os.path.join(os.path.dirname(doc), c.text))
                if c.text and not os.path.exists(target):
                    problems.append(place + f"the link to {c.text} leads nowhere")
            elif kind == "commands" and c.kind == "command":
                name = c.text
                if name in BUILTINS:
                    continue
                if "/" in name:
                    exists = repository.path_exists(name, c.cwd)
                elif name.endswith(".sh"):
                    exists = repository.script_exists(name)
                else:
                    exists = repository.program_exists(name)
                if exists is False:
                    problems.append(place + f"the command `{name}` is neither built, in the "
                                    "repository nor installed")
    return problems


def ctest_names(build):
    listing = subprocess.run(["ctest", "-N"], cwd=build, check=True, capture_output=True,
                             text=True).stdout
    return re.findall(r"^\s*Test\s+#\d+: (\S+)", listing, re.M)


def main(argv):
    if len(argv) < 4 or argv[3] not in ("test-names", "windows-test-names", "paths",
                                        "commands"):
        print("\n".join(__doc__.strip().splitlines()[-2:]), file=sys.stderr)
        return 2
    root, build, kind = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    names = ctest_names(build) if kind.endswith("test-names") else None
    options = [a for a in argv[4:] if a.startswith("--windows-groups=")]
    windows_groups = options[-1].split("=", 1)[1].split(",") if options else []
    left_out = [a for a in argv[4:] if not a.startswith("--")]
    repository = Repository(root, build, left_out, windows_groups)
    docs = doc_files(root)
    problems = check(repository, docs, kind, names, kind == "windows-test-names")
    for p in problems:
        print(p)
    checked = ", ".join(os.path.relpath(d, root) for d in docs)
    print(f"{len(problems)} stale citations in {checked}" if problems
          else f"every citation is current in {checked}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
