#!/usr/bin/env python3
"""Lists functions declared in src/ headers that nothing calls: no line of src/, tests/ or tools/ names
them except their own declaration and definition. Exits 1 when it lists any, so CI keeps dead code out.

It reads names, not types: a name used anywhere counts as a use of every function of that name, so it
misses some dead code but never reports a live function. Left out by rule, not by name:
- overrides (`override`/`final`): the base class or Qt calls them;
- the names the language itself calls (coroutine promise and awaiter members, range for's begin/end);
- Qt's event handlers (`...Event(`), operators and `main`.

Usage: tools/unused.py [ROOT]
"""
import pathlib
import re
import sys

# Called by the compiler, never by name in our code.
LANGUAGE_CALLS = {
    "get_return_object", "initial_suspend", "final_suspend", "return_void", "return_value", "yield_value",
    "unhandled_exception", "await_ready", "await_suspend", "await_resume", "await_transform", "begin", "end",
}

DECL = re.compile(
    r"^\s*(?:template\s*<[^>]*>\s*)?(?:\[\[\w+\]\]\s*)?"
    r"(?:static\s+|virtual\s+|inline\s+|explicit\s+|constexpr\s+|friend\s+)*"
    r"[\w:<>,*&\s]+?[\s*&]([A-Za-z_]\w*)\s*\([^;{]*\)\s*(?:const)?\s*(?:noexcept)?\s*(?:override|final)?"
    r"\s*(?:=\s*0)?\s*[;{]")
WORD = re.compile(r"[A-Za-z_]\w*")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//.*", "", text)


def definition_name(line):
    """The function an out-of-line definition at the start of a line defines (`T Class::name(`), or None."""
    if line[:1].isspace() or line.startswith(("return", "#", "}")):
        return None
    m = re.match(r"^[\w:<>,*&\s]*?\b(?:\w+::)+([A-Za-z_]\w*)\s*\(", line)
    if m:
        return m.group(1)
    m = DECL.match(line)  # a free function defined at namespace level
    return m.group(1) if m and "{" in line else None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    files = {}
    for d in ("src", "tests", "tools"):
        for p in sorted((root / d).rglob("*")):
            if p.suffix in (".h", ".cpp") and "node_modules" not in p.parts:
                files[p] = strip_comments(p.read_text(errors="replace")).splitlines()

    declared = []  # (path, line number, name)
    own_lines = {}  # name -> set of (path, line number) that declare or define it
    for p, lines in files.items():
        header = p.suffix == ".h" and (root / "src") in p.parents
        for n, line in enumerate(lines, 1):
            m = DECL.match(line)
            if header and m and not line.strip().startswith(("return", "#", "else", "case")):
                name = m.group(1)
                own_lines.setdefault(name, set()).add((p, n))
                if not (re.search(r"\b(override|final)\b", line) or "operator" in line or name == "main"
                        or name in LANGUAGE_CALLS or name.endswith("Event")):
                    declared.append((p, n, name))
            name = definition_name(line)
            if name:
                own_lines.setdefault(name, set()).add((p, n))

    wanted = {name for _, _, name in declared}
    used = set()
    for p, lines in files.items():
        for n, line in enumerate(lines, 1):
            for w in WORD.findall(line):
                if w in wanted and (p, n) not in own_lines.get(w, ()):
                    used.add(w)

    found = [f"{p.relative_to(root)}:{n}: {name} is never used" for p, n, name in declared if name not in used]
    print("\n".join(found)) if found else None
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
