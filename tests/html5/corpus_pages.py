#!/usr/bin/env python3
"""Structured pages of the corpus, checked from outside the program.

corpus_pages.py parse  CONVERT CORPUS   each page parses as HTML5 without an error
corpus_pages.py keep   CONVERT CORPUS   tables rows, allowed links, PNG and JPEG
                                        pictures and note references counted in
                                        the RTF are all on the pages
corpus_pages.py render CONVERT CORPUS   Chromium shows the tables as tables, the
                                        links as links, the pictures at a size
Exit 77 (skipped) when the corpus or Chromium is absent.
"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
ALLOWED_SCHEMES = {"http", "https", "mailto", "ftp"}
HEADERS_FOOTERS = {"header", "headerl", "headerr", "headerf", "footer", "footerl",
                   "footerr", "footerf"}
TOKEN = re.compile(rb"\\([a-zA-Z]{1,32})(-?\d{1,10})? ?|\\'[0-9a-fA-F]{2}|\\.|[{}]|[^\\{}]+",
                   re.S)


def convert(convert_exe, source, page):
    subprocess.run([convert_exe, "-q", "--to=html5", "-o", page, source],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)


def pages_of(convert_exe, corpus, work):
    sources = sorted(f for f in os.listdir(corpus) if f.endswith(".rtf"))
    pages = []
    for name in sources:
        page = os.path.join(work, name[:-4] + ".html")
        convert(convert_exe, os.path.join(corpus, name), page)
        pages.append((os.path.join(corpus, name), page))
    return pages


def allowed(address):
    address = address.strip(" \t\r\n\f\v\0")
    match = re.match(r"([A-Za-z][A-Za-z0-9+.-]*):", address)
    return not match or match.group(1).lower() in ALLOWED_SCHEMES


class RtfCounts:
    """What the document holds that must reach the page, read from its RTF."""

    def __init__(self, data):
        self.rows = self.links = self.pictures = self.notes = 0
        self.open_row = False
        # A file that does not begin so is plain text to the program.
        if data.startswith(b"{\\rtf"):
            self.scan(data)
        # A row left open at the end of the document is still a row.
        self.rows += self.open_row

    def scan(self, data):
        # alt: a picture that is not shown as one, the \nonshppict stand-in
        # or a shape's fill (the page has no shapes, only their pictures).
        stack = [{"dest": "", "out": False, "alt": False, "inst": False, "property": ""}]
        fresh = False
        instruction = None
        name = b""
        at = 0
        while at < len(data):
            match = TOKEN.match(data, at)
            if not match:
                at += 1
                continue
            at = match.end()
            token = match.group(0)
            top = stack[-1]
            if token == b"{":
                stack.append(dict(top, dest="", inst=top["inst"] or top["dest"] == "fldinst"))
                fresh = True
                continue
            if token == b"}":
                if len(stack) > 1:
                    closed = stack.pop()
                    if closed["dest"] == "fldinst" and not closed["inst"]:
                        self.link(instruction)
                    if closed["dest"] == "sn":
                        stack[-1]["property"] = name.strip().decode("latin-1")
                continue
            if token == b"\\*" or not token.strip(b"\r\n"):
                continue
            word = match.group(1)
            if word is None:
                if (top["inst"] or top["dest"] == "fldinst") and not token.startswith(b"\\"):
                    instruction += token
                if top["dest"] == "sn":
                    name += token
                fresh = False
                continue
            word = word.decode()
            if word == "bin" and match.group(2):
                at += max(0, int(match.group(2)))
            if fresh:
                top["dest"] = word
                top["out"] = top["out"] or word in HEADERS_FOOTERS
                top["alt"] = top["alt"] or word == "nonshppict"
                if word == "sv" and stack[-2]["property"] == "fillBlip":
                    top["alt"] = True
                if word == "fldinst":
                    instruction = b""
                if word == "sn":
                    name = b""
                fresh = False
            self.word(word, top)

    def word(self, word, top):
        if top["out"]:
            return
        if word == "cell":
            self.open_row = True
        elif word == "row" or word == "nestrow":
            self.rows += 1
            self.open_row = False
        elif word in ("pngblip", "jpegblip") and not top["alt"]:
            self.pictures += 1
        elif word == "footnote":
            self.notes += 1

    def link(self, instruction):
        match = re.match(rb'\s*HYPERLINK\s+(?:"([^"]*)"|(\S+))?', instruction or b"")
        if not match:
            return
        target = (match.group(1) or match.group(2) or b"").decode("latin-1")
        anchor = re.search(rb'\\l\s+"([^"]*)"', instruction)
        if (target and allowed(target)) or (not target and anchor):
            self.links += 1


def page_counts(page):
    import html5lib
    tree = html5lib.parse(open(page, "rb").read(), namespaceHTMLElements=False)
    rows = len(tree.findall(".//tr"))
    links = sum(1 for a in tree.iter("a") if a.get("href") and not a.get("href").startswith("#fn"))
    pictures = sum(1 for img in tree.iter("img")
                   if re.match(r"data:image/(png|jpeg);", img.get("src", "")))
    notes = sum(1 for a in tree.iter("a") if (a.get("id") or "").startswith("fnref"))
    return rows, links, pictures, notes


def parse(pages):
    import html5lib
    failed = 0
    for source, page in pages:
        try:
            html5lib.HTMLParser(strict=True).parse(open(page, "rb").read())
        except Exception as error:  # a missing page or a parse error
            print(f"{os.path.basename(source)}: {error}")
            failed += 1
    print(f"{len(pages) - failed} of {len(pages)} pages parse as HTML5 without errors")
    return 1 if failed else 0


def keep(pages):
    kinds = ("table rows", "links", "PNG and JPEG pictures", "note references")
    totals = [[0, 0] for _ in kinds]
    failed = 0
    for source, page in pages:
        rtf = RtfCounts(open(source, "rb").read())
        expected = (rtf.rows, rtf.links, rtf.pictures, rtf.notes)
        found = page_counts(page) if os.path.exists(page) else (0, 0, 0, 0)
        for kind, want, got, total in zip(kinds, expected, found, totals):
            total[0] += want
            total[1] += min(want, got)
            if got < want:
                print(f"{os.path.basename(source)}: {kind}: {got} of {want}")
                failed += 1
    for kind, (want, got) in zip(kinds, totals):
        print(f"{kind}: {got} of {want} on the pages")
    return 1 if failed else 0


MEASURE = """<script>addEventListener('load', () => {
  const box = e => e.getBoundingClientRect();
  const out = {tables: document.querySelectorAll('table').length,
    rows: document.querySelectorAll('tr').length,
    links: [...document.links].filter(a => !a.getAttribute('href').startsWith('#fn')).length,
    pictures: [...document.images].map(i => [i.naturalWidth, box(i).width, box(i).height])};
  const pre = document.createElement('pre');
  pre.id = 'quelvar-measure';
  pre.textContent = JSON.stringify(out);
  document.body.append(pre);
});</script>"""


def measure(chromium, page, work):
    probe = os.path.join(work, os.path.basename(page) + ".probe.html")
    with open(page, "rb") as f:
        text = f.read().replace(b"</body>", MEASURE.encode() + b"</body>")
    with open(probe, "wb") as f:
        f.write(text)
    command = [chromium, "--headless", "--disable-gpu", "--virtual-time-budget=10000",
               "--dump-dom", "file://" + probe]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    dom = subprocess.run(command, capture_output=True, timeout=120).stdout.decode("utf-8", "replace")
    found = re.search(r'<pre id="quelvar-measure">(.*?)</pre>', dom, re.S)
    return json.loads(found.group(1).replace("&quot;", '"')) if found else None


def render(pages, work):
    chromium = shutil.which("chromium")
    if not chromium:
        print("chromium is not installed: skipped")
        return SKIPPED
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        results = pool.map(lambda p: measure(chromium, p[1], work), pages)
        for (source, page), shown in zip(pages, results):
            name = os.path.basename(source)
            if shown is None:
                print(f"{name}: Chromium did not render the page")
                failed += 1
                continue
            rows, links, _, _ = page_counts(page)
            problems = []
            if shown["rows"] != rows or (rows and not shown["tables"]):
                problems.append(f"{shown['rows']} of {rows} rows shown as table rows")
            if shown["links"] != links:
                problems.append(f"{shown['links']} of {links} links shown as links")
            for natural, width, height in shown["pictures"]:
                if natural == 0 or width == 0 or height == 0:
                    problems.append(f"a picture shown at {width}x{height} (natural width {natural})")
            for problem in problems:
                print(f"{name}: {problem}")
            failed += bool(problems)
    print(f"{len(pages) - failed} of {len(pages)} pages render as they should")
    return 1 if failed else 0


def main():
    mode, convert_exe, corpus = sys.argv[1:4]
    if not os.path.isdir(corpus):
        print(f"no corpus at {corpus}: skipped")
        return SKIPPED
    with tempfile.TemporaryDirectory() as work:
        pages = pages_of(convert_exe, corpus, work)
        if mode == "parse":
            return parse(pages)
        if mode == "keep":
            return keep(pages)
        return render(pages, work)


if __name__ == "__main__":
    sys.exit(main())
