"""Reads an .xlsx file as a spreadsheet would, with Python's zipfile and XML
parser alone, and prints it as JSON:
  {"parts": [names], "sheet": name, "rows": [[cell, ...], ...]}
where a cell is {"ref", "type" ("n" number, "s" text), "value", "format"}:
the number format code of its style ("General" when none). Every part must
parse as XML and every part the content types name must be there.
Usage: xlsx_read.py FILE
"""
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PKG = "{http://schemas.openxmlformats.org/package/2006/relationships}"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"
BUILT_IN = {0: "General", 14: "mm-dd-yy"}


def main():
    with zipfile.ZipFile(sys.argv[1]) as z:
        names = z.namelist()
        parts = {n: ET.fromstring(z.read(n)) for n in names}
    for override in parts["[Content_Types].xml"].iter(TYPES + "Override"):
        assert override.get("PartName").lstrip("/") in names, override.get("PartName")
    root_rel = next(parts["_rels/.rels"].iter(PKG + "Relationship"))
    workbook = parts[root_rel.get("Target")]
    sheet = next(workbook.iter(MAIN + "sheet"))
    rels = {r.get("Id"): r.get("Target") for r in parts["xl/_rels/workbook.xml.rels"].iter(PKG + "Relationship")}
    sheet_xml = parts["xl/" + rels[sheet.get(REL + "id")]]

    styles = parts["xl/styles.xml"]
    codes = dict(BUILT_IN)
    for f in styles.iter(MAIN + "numFmt"):
        codes[int(f.get("numFmtId"))] = f.get("formatCode")
    xfs = [int(x.get("numFmtId", "0")) for x in styles.find(MAIN + "cellXfs")]

    rows = []
    for row in sheet_xml.iter(MAIN + "row"):
        cells = []
        for c in row.iter(MAIN + "c"):
            fmt = codes.get(xfs[int(c.get("s", "0"))], "?")
            if c.get("t") == "inlineStr":
                text = "".join(t.text or "" for t in c.iter(MAIN + "t"))
                cells.append({"ref": c.get("r"), "type": "s", "value": text, "format": fmt})
            else:
                cells.append({"ref": c.get("r"), "type": "n", "value": float(c.find(MAIN + "v").text), "format": fmt})
        rows.append(cells)
    print(json.dumps({"parts": names, "sheet": sheet.get("name"), "rows": rows}))


if __name__ == "__main__":
    main()
