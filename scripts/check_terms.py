#!/usr/bin/env python3
"""Every term the app asks for exists in both languages, with a text in each."""
import glob
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

root = pathlib.Path(__file__).resolve().parent.parent
languages = ("en", "es")
tables = {lang: {} for lang in languages}
status = 0
for lang in languages:
    for path in sorted(glob.glob(str(root / "assets/i18n" / f"*_{lang}.ts"))):
        for message in ET.parse(path).getroot().iter("message"):
            term = message.get("id")
            text = (message.findtext("translation") or "").strip()
            if term in tables[lang]:
                print(f"{path}: the term {term} is defined twice")
                status = 1
            tables[lang][term] = text

used = set()
pattern = re.compile(r'(?:qsTrId|qtTrId|QT_TRID_NOOP|Localisation::Text|Localisation::Lookup|Term)\(\s*"([A-Z0-9_.]+)"')
for path in root.glob("src/**/*"):
    if path.suffix in (".qml", ".cpp", ".h", ".js"):
        used.update(pattern.findall(path.read_text(encoding="utf-8")))

for term in sorted(used | set(tables["en"]) | set(tables["es"])):
    for lang in languages:
        if not tables[lang].get(term):
            where = "used in the code but" if term in used else "listed but"
            print(f"lint: the term {term} is {where} missing from the {lang} table")
            status = 1
sys.exit(status)
