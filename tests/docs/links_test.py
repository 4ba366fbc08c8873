"""Every relative link of the manual and the README leads somewhere.

A link to a file must name a file of the sources; a link with "#anchor"
must name a heading of that file, spelled as the hosting site spells
heading anchors (lower case, punctuation dropped, blanks as hyphens).

Usage: links_test.py SOURCE_DIR
"""

import pathlib
import re
import sys
import unittest

SOURCE_DIR = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^```")


def documents():
    return [SOURCE_DIR / "README.md", SOURCE_DIR / "tools" / "README.md",
            *sorted((SOURCE_DIR / "docs").glob("*.md"))]


def prose_lines(text):
    """The lines outside fenced blocks."""
    inside = False
    for line in text.splitlines():
        if FENCE.match(line):
            inside = not inside
        elif not inside:
            yield line


def anchor_of(heading):
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(text):
    found = set()
    for line in prose_lines(text):
        match = re.match(r"^#{1,6} (.+)$", line)
        if match:
            anchor = anchor_of(match.group(1))
            number = 1
            unique = anchor
            while unique in found:
                unique = "%s-%d" % (anchor, number)
                number += 1
            found.add(unique)
    return found


def broken_links(document):
    text = document.read_text(encoding="utf-8")
    broken = []
    for line in prose_lines(text):
        for target in LINK.findall(line):
            if re.match(r"^[a-z]+:", target):
                continue
            path, _, anchor = target.partition("#")
            linked = (document.parent / path).resolve() if path else document
            if not linked.is_file():
                broken.append(target)
            elif anchor and anchor not in anchors(linked.read_text(encoding="utf-8")):
                broken.append(target)
    return broken


class AnchorTest(unittest.TestCase):
    def test_anchors_are_spelled_as_headings_are_linked(self):
        cases = [
            ("1. \"JRE Path\"", "1-jre-path"),
            ("7. Pack the configuration into the executable", "7-pack-the-configuration-into-the-executable"),
            ("Where the choice is saved", "where-the-choice-is-saved"),
            ("The trace: TARN_TRACE", "the-trace-tarn_trace"),
            ("`JAVA_HOME`", "java_home"),
        ]
        for heading, anchor in cases:
            with self.subTest(heading=heading):
                self.assertEqual(anchor_of(heading), anchor)

    def test_a_second_heading_of_the_same_words_gets_a_number(self):
        self.assertEqual(anchors("# A\n## A\n```\n# B\n```\n"), {"a", "a-1"})


class LinksTest(unittest.TestCase):
    def test_the_manual_exists(self):
        self.assertTrue((SOURCE_DIR / "docs" / "README.md").is_file())

    def test_every_relative_link_leads_to_a_file_and_heading(self):
        for document in documents():
            with self.subTest(document=document.relative_to(SOURCE_DIR).as_posix()):
                self.assertEqual(broken_links(document), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
