#!/usr/bin/env python3
"""tools/i18n/apply-incoming.py over a small catalogue pair in a scratch tree."""
import pathlib
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "i18n" / "apply-incoming.py"

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{lang}_IN" sourcelanguage="en">
<context>
    <name>WagerUI</name>
    <message>
        <source>Players: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>{mode}</translation>
    </message>
</context>
</TS>
"""


def entries(path):
    out = {}
    for ctx in ET.parse(path).getroot().findall("context"):
        for msg in ctx.findall("message"):
            tr = msg.find("translation")
            out[(ctx.findtext("name"), msg.findtext("source"))] = (tr.text or "", tr.get("type"))
    return out


class ApplyIncoming(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        (self.root / "translations" / "incoming").mkdir(parents=True)
        for lang, mode in (("hi", "मोड"), ("pa", "ਮੋਡ")):
            (self.root / "translations" / f"kestrow_{lang}.ts").write_text(
                CATALOGUE.format(lang=lang, mode=mode), encoding="utf-8")

    def tearDown(self):
        self.dir.cleanup()

    def incoming(self, name, text):
        path = self.root / "translations" / "incoming" / name
        path.write_text(text, encoding="utf-8")
        return path

    def run_tool(self):
        return subprocess.run([sys.executable, str(TOOL), "--root", str(self.root)], capture_output=True, text=True)

    def catalogue(self, lang):
        return entries(self.root / "translations" / f"kestrow_{lang}.ts")

    def test_fills_finishes_adds_and_deletes(self):
        applied = self.incoming("wallet.tsv", "# the wallet's texts\n"
                                "WagerUI\tPlayers: %1\tखिलाड़ी: %1\tਖਿਡਾਰੀ: %1\n\n"
                                "WalletUI\tTwo\\nlines\tदो\\nपंक्तियाँ\tਦੋ\\nਲਾਈਨਾਂ\n")
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(applied.exists())
        cases = [
            ("hi", ("WagerUI", "Players: %1"), "खिलाड़ी: %1"),
            ("pa", ("WagerUI", "Players: %1"), "ਖਿਡਾਰੀ: %1"),
            ("hi", ("WagerUI", "Mode"), "मोड"),  # untouched
            ("hi", ("WalletUI", "Two\nlines"), "दो\nपंक्तियाँ"),  # a context lupdate has not made yet
            ("pa", ("WalletUI", "Two\nlines"), "ਦੋ\nਲਾਈਨਾਂ"),
        ]
        for lang, key, text in cases:
            with self.subTest(lang=lang, key=key):
                self.assertEqual(self.catalogue(lang)[key], (text, None))

    def test_a_bad_file_is_kept_and_nothing_of_it_applied(self):
        bad_rows = [
            "WagerUI\tPlayers: %1\tखिलाड़ी\tਖਿਡਾਰੀ: %1\n",  # a placeholder lost
            "WagerUI\tPlayers: %1\tखिलाड़ी: %1\n",  # a column short
            "WagerUI\tPlayers: %1\t\tਖਿਡਾਰੀ: %1\n",  # an empty translation
        ]
        for row in bad_rows:
            with self.subTest(row=row):
                kept = self.incoming("lobby.tsv", row)
                good = self.incoming("account.tsv", "WagerUI\tMode\tतरीका\tਢੰਗ\n")
                result = self.run_tool()
                self.assertEqual(result.returncode, 1)
                self.assertIn("lobby.tsv", result.stderr)
                self.assertTrue(kept.exists())
                self.assertFalse(good.exists())
                self.assertEqual(self.catalogue("hi")[("WagerUI", "Players: %1")], ("", "unfinished"))
                self.assertEqual(self.catalogue("hi")[("WagerUI", "Mode")], ("तरीका", None))
                kept.unlink()

    def test_the_written_catalogue_keeps_lupdates_layout(self):
        before = (self.root / "translations" / "kestrow_hi.ts").read_text(encoding="utf-8")
        self.incoming("none.tsv", "# nothing yet\n")
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual((self.root / "translations" / "kestrow_hi.ts").read_text(encoding="utf-8"), before)


if __name__ == "__main__":
    unittest.main()
