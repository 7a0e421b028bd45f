#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Renders the help document as the web face's help page.

The document comes in as the web page reads it (quorvel-help-for-face keeps the web page's parts).
cmark-gfm turns the Markdown into HTML (with its tables); each heading then gets the id that
links to it take on any Markdown host (lower case, punctuation dropped, blanks as hyphens), and
the result goes into the page's template. Code blocks take the keyboard focus, as they may scroll.
Run: python3 make_help.py CMARK_GFM help-web.md help.html.in help.html
"""
import html
import re
import subprocess
import sys
from pathlib import Path

HEADING = re.compile(r"<h([1-6])>(.*?)</h\1>", re.S)
TAG = re.compile(r"<[^>]+>")


def slug(text, taken):
    plain = html.unescape(TAG.sub("", text)).strip().lower()
    base = re.sub(r"[^\w\- ]", "", plain).replace(" ", "-")
    name, n = base, 0
    while name in taken:
        n += 1
        name = f"{base}-{n}"
    taken.add(name)
    return name


def with_ids(body):
    taken = set()
    return HEADING.sub(
        lambda m: f'<h{m[1]} id="{slug(m[2], taken)}">{m[2]}</h{m[1]}>', body)


def scrollable_reachable(body):
    """A code block wider than a phone scrolls sideways; the keyboard must reach it too."""
    return re.sub(r"<pre>", '<pre tabindex="0">', body)


def main():
    cmark, source, template, out = sys.argv[1:5]
    body = subprocess.run([cmark, "--extension", "table", "--extension", "autolink", source],
                          check=True, capture_output=True, text=True).stdout
    page = Path(template).read_text(encoding="utf-8")
    if "@BODY@" not in page:
        sys.exit(f"make_help.py: no @BODY@ in {template}")
    body = scrollable_reachable(with_ids(body)).rstrip("\n")
    Path(out).write_text(page.replace("@BODY@", body), encoding="utf-8")


if __name__ == "__main__":
    main()
