#!/usr/bin/env python3
"""Fills the translations delivered with new texts into the Hindi and Panjabi catalogues.

Every file translations/incoming/*.tsv holds one text a line:

    context<TAB>source<TAB>hindi<TAB>punjabi

(context: the class of the tr() call, or the context given to QCoreApplication::translate;
source: the exact English text; "\\n", "\\t" and "\\\\" stand for a line break, a tab and a
backslash). Blank lines and lines starting with '#' are skipped.

Each text's entry in translations/kestrow_hi.ts and kestrow_pa.ts gets the translation and
is marked finished; an entry lupdate has not made yet is added to its context (lupdate keeps
it, since the source has it). A file whose every line applied is deleted; a file with a bad
line is kept and named, and nothing of it is applied, so it can be mended and run again.

    tools/i18n/apply-incoming.py [--root DIR] [--keep]

Exit status: 0 when every file applied, 1 when a file was kept for a bad line.
"""
import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

LANGS = (("hi", 2), ("pa", 3))  # catalogue code, column of its translation


def unescape(field):
    out, i = [], 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            nxt = field[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_incoming(path):
    """The rows of one file, or (None, reason) when a line is bad."""
    rows = []
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            return None, f"line {n}: {len(fields)} fields, 4 expected"
        fields = [unescape(f) for f in fields]
        if not all(f.strip() for f in fields):
            return None, f"line {n}: an empty field"
        for lang, col in LANGS:
            if fields[1].count("%") != fields[col].count("%"):
                return None, f"line {n}: the {lang} text keeps other %-placeholders than the source"
        rows.append(fields)
    return rows, None


# --- the catalogue, read and written in lupdate's own layout so diffs stay small.
def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def write_element(el, indent, out):
    pad = "    " * indent
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in el.attrib.items())
    children = list(el)
    if children:
        out.append(f"{pad}<{el.tag}{attrs}>")
        for ch in children:
            write_element(ch, indent + 1, out)
        out.append(f"{pad}</{el.tag}>")
    else:
        out.append(f"{pad}<{el.tag}{attrs}>{escape(el.text or '')}</{el.tag}>")


def write_ts(root, path):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>"]
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in root.attrib.items())
    out.append(f"<TS{attrs}>")
    for ctx in root.findall("context"):
        out.append("<context>")
        for ch in ctx:
            write_element(ch, 1, out)
        out.append("</context>")
    out.append("</TS>")
    path.write_text("\n".join(out) + "\n", encoding="utf-8")


def fill(root, context, source, text):
    """Sets the translation of every entry of (context, source); adds one when there is none."""
    ctx = next((c for c in root.findall("context") if c.findtext("name") == context), None)
    if ctx is None:
        ctx = ET.SubElement(root, "context")
        ET.SubElement(ctx, "name").text = context
        # Contexts in name order, as lupdate keeps them.
        contexts = root.findall("context")
        for c in contexts:
            root.remove(c)
        for c in sorted(contexts, key=lambda c: c.findtext("name")):
            root.append(c)
    found = False
    for msg in ctx.findall("message"):
        if msg.findtext("source") != source:
            continue
        found = True
        tr = msg.find("translation")
        if tr is None:
            tr = ET.SubElement(msg, "translation")
        if msg.get("numerus") == "yes":
            for form in list(tr):
                tr.remove(form)
            ET.SubElement(tr, "numerusform").text = text
        else:
            tr.text = text
        tr.attrib.pop("type", None)
    if not found:
        msg = ET.SubElement(ctx, "message")
        ET.SubElement(msg, "source").text = source
        ET.SubElement(msg, "translation").text = text


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    ap.add_argument("--keep", action="store_true", help="keep the applied files")
    args = ap.parse_args()
    tdir = args.root / "translations"
    files = sorted((tdir / "incoming").glob("*.tsv"))
    if not files:
        print("no incoming texts")
        return 0
    catalogues = {lang: ET.parse(tdir / f"kestrow_{lang}.ts").getroot() for lang, _ in LANGS}
    applied, bad = [], False
    for f in files:
        rows, reason = read_incoming(f)
        if rows is None:
            print(f"{f.name}: kept, {reason}", file=sys.stderr)
            bad = True
            continue
        for row in rows:
            for lang, col in LANGS:
                fill(catalogues[lang], row[0], row[1], row[col])
        applied.append(f)
        print(f"{f.name}: {len(rows)} texts")
    for lang, _ in LANGS:
        write_ts(catalogues[lang], tdir / f"kestrow_{lang}.ts")
    if not args.keep:
        for f in applied:
            f.unlink()
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
