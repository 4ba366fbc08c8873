"""The configuration reference names exactly the keys that the code reads.

The code declares its names in config/config_names.h, one namespace per
section (`kSection` and the keys); docs/configuration.md has a heading
`## [Section]` per section and a table whose rows start with the key in
double quotes. Both are read into (section, key) pairs and compared both
ways, so that neither a new key nor a key taken out leaves the manual
behind. A declared key that no source file uses is a finding too: the
manual would describe a key that nothing reads.

Usage: configuration_reference_test.py SOURCE_DIR
"""

import pathlib
import re
import sys
import unittest

SOURCE_DIR = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
NAMES_HEADER = SOURCE_DIR / "config" / "config_names.h"
REFERENCE = SOURCE_DIR / "docs" / "configuration.md"
CODE_FOLDERS = ("config", "discovery", "instance", "launch", "service", "vmhost")

NAMESPACE = re.compile(r"^namespace (\w+) \{$")
NAMESPACE_END = re.compile(r"^\}  // namespace (\w+)$")
CONSTANT = re.compile(r'^constexpr char16_t (k\w+)\[\] = u"([^"]*)";$')
HEADING = re.compile(r"^## \[(.+)\]$")
KEY_ROW = re.compile(r'^\| "([^"]+)" \|')


def declared_keys(header_text):
    """{(section, key): qualified constant} from the names header."""
    keys = {}
    namespace = None
    section = None
    constants = {}
    for line in header_text.splitlines():
        opened = NAMESPACE.match(line)
        if opened and opened.group(1) != "names":
            namespace, section, constants = opened.group(1), None, {}
            continue
        closed = NAMESPACE_END.match(line)
        if closed and closed.group(1) == namespace:
            if section is None:
                raise AssertionError(f"namespace {namespace} declares no kSection")
            for constant, key in constants.items():
                keys[(section, key)] = f"names::{namespace}::{constant}"
            namespace = None
            continue
        constant = CONSTANT.match(line)
        if constant and namespace is not None:
            if constant.group(1) == "kSection":
                section = constant.group(2)
            else:
                constants[constant.group(1)] = constant.group(2)
    return keys


def documented_keys(reference_text):
    """[(section, key)] in the order of the reference, duplicates kept."""
    keys = []
    section = None
    for line in reference_text.splitlines():
        heading = HEADING.match(line)
        if heading:
            section = heading.group(1)
            continue
        if line.startswith("## "):
            section = None
            continue
        row = KEY_ROW.match(line)
        if row and section is not None:
            keys.append((section, row.group(1)))
    return keys


def source_texts():
    for folder in CODE_FOLDERS:
        for path in sorted((SOURCE_DIR / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path != NAMES_HEADER:
                yield path.read_text(encoding="utf-8")


class ReadersTest(unittest.TestCase):
    """The readers themselves, on small texts, so that a change of layout
    cannot make both lists empty and the comparison pass."""

    def test_header_pairs_each_key_with_its_section(self):
        header = (
            "namespace names {\n\n"
            "namespace a {\n"
            'constexpr char16_t kSection[] = u"A";\n'
            'constexpr char16_t kOne[] = u"One";\n'
            "}  // namespace a\n\n"
            "namespace b {\n"
            'constexpr char16_t kTwo[] = u"Two";\n'
            'constexpr char16_t kSection[] = u"B";\n'
            "}  // namespace b\n\n"
            "}  // namespace names\n"
        )
        self.assertEqual(
            declared_keys(header),
            {("A", "One"): "names::a::kOne", ("B", "Two"): "names::b::kTwo"},
        )

    def test_reference_rows_belong_to_the_heading_above_them(self):
        reference = (
            "## Where\n"
            '| "Stray" | not a section |\n'
            "## [A]\n"
            "| Key | Values |\n"
            "|---|---|\n"
            '| "One" | x |\n'
            "text mentioning \"Two\"\n"
            "## [B]\n"
            '| "Two" | y |\n'
            "### A subheading keeps the section\n"
            '| "Three" | z |\n'
            "## Versions\n"
            '| "Four" | not a key |\n'
        )
        self.assertEqual(documented_keys(reference), [("A", "One"), ("B", "Two"), ("B", "Three")])


class ReferenceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.declared = declared_keys(NAMES_HEADER.read_text(encoding="utf-8"))
        cls.documented = documented_keys(REFERENCE.read_text(encoding="utf-8"))

    def test_the_names_header_is_read(self):
        self.assertIn(("Java Runtime Environment", "Main Class"), self.declared)

    def test_every_declared_key_is_documented_under_its_section(self):
        missing = sorted(set(self.declared) - set(self.documented))
        self.assertEqual(missing, [], "keys the code reads that docs/configuration.md does not describe")

    def test_every_documented_key_is_declared(self):
        unknown = sorted(set(self.documented) - set(self.declared))
        self.assertEqual(unknown, [], "keys docs/configuration.md describes that the code does not read")

    def test_no_key_is_documented_twice(self):
        seen = set()
        twice = [pair for pair in self.documented if pair in seen or seen.add(pair)]
        self.assertEqual(twice, [])

    def test_every_declared_key_is_used_by_the_code(self):
        code = "\n".join(source_texts())
        unused = sorted(pair for pair, constant in self.declared.items() if constant not in code)
        self.assertEqual(unused, [], "keys declared in config/config_names.h that no source file reads")


if __name__ == "__main__":
    unittest.main(verbosity=2)
