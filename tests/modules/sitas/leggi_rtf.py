#!/usr/bin/env python3
"""Prints the text of an RTF file as an independent reader sees it, one
paragraph a line, every run of blanks and tabs one blank.

  leggi_rtf.py FILE              read by unrtf (--html, for its Unicode glyphs)
  leggi_rtf.py FILE --lo DIR     read by LibreOffice headless (profile and
                                 output in DIR)
"""
import html
import os
import re
import subprocess
import sys


def compatta(righe):
    return "\n".join(re.sub(r"[ \t\u00a0]+", " ", r).strip() for r in righe)


def unrtf(file):
    file = os.path.abspath(file)
    h = subprocess.run(["unrtf", "--html", file], capture_output=True, text=True,
                       errors="replace", check=True, cwd=os.path.dirname(file) or ".").stdout
    corpo = h[h.find("<body"):]
    corpo = corpo.replace("\n", "")
    corpo = re.sub(r"<br\s*/?>|</p>|</tr>", "\n", corpo)
    corpo = re.sub(r"</td>", " ", corpo)
    corpo = re.sub(r"<[^>]*>", "", corpo)
    return compatta(html.unescape(corpo).split("\n"))


def libreoffice(file, cartella):
    os.makedirs(cartella, exist_ok=True)
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.abspath(cartella) + "/profilo",
                    "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", cartella, file],
                   capture_output=True, check=True, timeout=240)
    txt = os.path.join(cartella, os.path.splitext(os.path.basename(file))[0] + ".txt")
    with open(txt, encoding="utf-8-sig") as f:
        return compatta(f.read().split("\n"))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[2] == "--lo":
        print(libreoffice(sys.argv[1], sys.argv[3]))
    else:
        print(unrtf(sys.argv[1]))
