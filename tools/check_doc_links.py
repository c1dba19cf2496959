#!/usr/bin/env python3
"""Checks that every relative link of README.md and doc/*.md reaches a file,
and a heading of it where the link names one (#anchor, as the repository's
web view makes them). Usage: check_doc_links.py SOURCE. Exit 1 names each
broken link with its page and line."""
import re
import sys
from pathlib import Path

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*$")


def prose(path):
    """(line number, text) of each line outside code blocks (fenced, or indented
    by four spaces after a blank line)."""
    fenced = code = False
    blank = True
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if line.strip():
            code = line.startswith("    ") and (blank or code)
        blank = not line.strip()
        if not fenced and not code and not blank:
            yield number, line


def anchors(path):
    """The anchors of a page's headings: lower case, punctuation dropped,
    spaces as hyphens, a repeated one numbered."""
    found, seen = set(), {}
    for _, line in prose(path):
        m = HEADING.match(line)
        if m:
            slug = re.sub(r"[^\w\- ]", "", m.group(1).strip().lower()).replace(" ", "-")
            found.add(slug if slug not in seen else f"{slug}-{seen[slug]}")
            seen[slug] = seen.get(slug, 0) + 1
    return found


def main(argv):
    if len(argv) != 2:
        print("usage: check_doc_links.py SOURCE", file=sys.stderr)
        return 2
    root = Path(argv[1]).resolve()
    pages = [root / "README.md"] + sorted((root / "doc").glob("*.md"))
    broken = []
    for page in pages:
        for number, line in prose(page):
            for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):  # inline code holds no link
                if re.match(r"[a-z][a-z0-9+.-]*:", target):
                    continue  # http:, mailto: and the like
                name, _, anchor = target.partition("#")
                dest = (page.parent / name).resolve() if name else page
                where = f"{page.relative_to(root)}:{number}: {target}"
                if not dest.is_file():
                    broken.append(f"{where}: no such file")
                elif anchor and dest.suffix == ".md" and anchor not in anchors(dest):
                    broken.append(f"{where}: no heading '#{anchor}'")
    for b in broken:
        print(b)
    print(f"{len(pages)} pages, {len(broken)} broken links")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
