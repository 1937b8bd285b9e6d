#!/usr/bin/env python3
"""Copies a font with its tabular figures made the default ones, so that numbers that change in
place (timers, scores) keep their width. Usage: tabular_font.py SOURCE DESTINATION"""
import sys

from fontTools.ttLib import TTFont

source, destination = sys.argv[1:3]
font = TTFont(source)
gsub = font["GSUB"].table if "GSUB" in font else None
mapping = {}
if gsub and gsub.FeatureList:
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "tnum":
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for sub in lookup.SubTable:
                if lookup.LookupType == 7:  # an extension wrapping the real substitution
                    sub = sub.ExtSubTable
                if hasattr(sub, "mapping"):
                    mapping.update(sub.mapping)
for table in font["cmap"].tables:
    for code, glyph in list(table.cmap.items()):
        if glyph in mapping:
            table.cmap[code] = mapping[glyph]
font.save(destination)
print(f"{destination}: {len(mapping)} figures made tabular")
