"""Runs the Linux part of docs/getting-started.md exactly as written.

The `sh` blocks of the section "## The Linux launcher" are run in order,
each with bash, in a copy of the sources without their build folders (so
the build in them is a fresh one) and with HOME in a scratch folder (so
`~/hello-app` is the test's own). Where a `text` block follows a command
block, it is what that block must print: each line must match, with the
digits of a version ("17.0.15") standing for any version.

Usage: getting_started_test.py SOURCE_DIR
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
GUIDE = SOURCE_DIR / "docs" / "getting-started.md"
SECTION = "## The Linux launcher"
FENCE = re.compile(r"^```(\w*)$")
VERSION = re.compile(r"\d+(?:\.\d+)+")


def section_blocks(guide_text, heading):
    """[(language, text)] of the fenced blocks under `heading`, in order."""
    lines = guide_text.splitlines()
    if heading not in lines:
        raise AssertionError(f"the guide has no heading {heading!r}")
    blocks = []
    inside = None
    for line in lines[lines.index(heading) + 1:]:
        if inside is None and line.startswith("## "):
            break
        fence = FENCE.match(line)
        if fence and inside is None:
            inside = (fence.group(1), [])
        elif line == "```" and inside is not None:
            blocks.append((inside[0], "\n".join(inside[1]) + "\n"))
            inside = None
        elif inside is not None:
            inside[1].append(line)
    if inside is not None:
        raise AssertionError("a fenced block of the guide is not closed")
    return blocks


def steps(blocks):
    """[(commands, expected output or None)]: each sh block with the text block after it."""
    result = []
    for language, text in blocks:
        if language == "sh":
            result.append([text, None])
        elif language == "text" and result and result[-1][1] is None:
            result[-1][1] = text
    return [tuple(step) for step in result]


def output_pattern(expected):
    """A pattern for the whole output: the lines as written, versions free."""
    lines = []
    for line in expected.splitlines():
        pieces = VERSION.split(line)
        lines.append(r"\d+(?:[.+_-]\w+)*".join(re.escape(piece) for piece in pieces))
    return re.compile("\n".join(lines) + "\n")


class ReadersTest(unittest.TestCase):
    def test_blocks_are_taken_from_the_section_only(self):
        guide = (
            "## Before\n```sh\nnot this\n```\n"
            "## The Linux launcher\ntext\n```sh\nfirst\n```\n"
            "```text\nout 1.2.3\n```\n```sh\nsecond\n```\n"
            "### A subheading\n```ini\n[A]\n```\n"
            "## After\n```sh\nnor this\n```\n"
        )
        blocks = section_blocks(guide, SECTION)
        self.assertEqual(blocks, [("sh", "first\n"), ("text", "out 1.2.3\n"), ("sh", "second\n"), ("ini", "[A]\n")])
        self.assertEqual(steps(blocks), [("first\n", "out 1.2.3\n"), ("second\n", None)])

    def test_versions_are_free_and_everything_else_is_exact(self):
        pattern = output_pattern("Hello from Java 17.0.15\nargument 0: world\n")
        self.assertTrue(pattern.fullmatch("Hello from Java 25.0.3\nargument 0: world\n"))
        self.assertTrue(pattern.fullmatch("Hello from Java 21\nargument 0: world\n"))
        self.assertTrue(pattern.fullmatch("Hello from Java 17.0.2+8\nargument 0: world\n"))
        self.assertFalse(pattern.fullmatch("Hello from Java 25.0.3\nargument 0: world\nargument 1: x\n"))
        self.assertFalse(pattern.fullmatch("Hello from Java 25.0.3\nargument 0: World\n"))


def compiler_cache_folder():
    """ccache's folder as the user who runs the test has it; None without ccache."""
    ccache = shutil.which("ccache")
    if ccache is None:
        return None
    run = subprocess.run([ccache, "--get-config", "cache_dir"], capture_output=True, text=True)
    return run.stdout.strip() or None if run.returncode == 0 else None


@unittest.skipUnless(shutil.which("javac"), "no javac on this machine")
class GuideTest(unittest.TestCase):
    def test_the_linux_steps_run_as_written(self):
        guide_steps = steps(section_blocks(GUIDE.read_text(encoding="utf-8"), SECTION))
        self.assertTrue(any(expected for _, expected in guide_steps), "the section shows no output to check")
        with tempfile.TemporaryDirectory(prefix="tarn-guide-") as scratch:
            sources = pathlib.Path(scratch) / "tarn"
            shutil.copytree(SOURCE_DIR, sources, ignore=shutil.ignore_patterns("build", ".git"))
            home = pathlib.Path(scratch) / "home"
            home.mkdir()
            environment = {name: value for name, value in os.environ.items() if not name.startswith("TARN_")}
            environment["HOME"] = str(home)
            # The copy's build takes what the sources' own builds compiled
            # (the build names paths relative to the sources), though HOME
            # is the scratch folder.
            cache = compiler_cache_folder()
            if cache is not None:
                environment.setdefault("CCACHE_DIR", cache)
            for commands, expected in guide_steps:
                run = subprocess.run(["bash", "-euo", "pipefail", "-c", commands], cwd=sources, env=environment,
                                     capture_output=True, text=True, timeout=1200)
                self.assertEqual(run.returncode, 0,
                                 f"the guide's commands failed:\n{commands}\nstdout:\n{run.stdout}\nstderr:\n{run.stderr}")
                if expected is not None:
                    self.assertIsNotNone(output_pattern(expected).fullmatch(run.stdout),
                                         f"the guide shows:\n{expected}\nafter:\n{commands}\nbut it printed:\n{run.stdout}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
