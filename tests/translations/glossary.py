#!/usr/bin/env python3
# Every text of the German translation that uses a term of the glossary
# (docs/GLOSSARY.de.md) uses its German word: a term is found as a whole word
# in the English source (its plural and possessive too, in any letter case),
# the longest terms first so that "Security Deposit" is not also a "Deposit";
# the translation must then hold one of the German forms the glossary gives.
# A term may name the contexts where it means something else (a bank's
# "Credit" is money in, not a tenant's credit). Usage: glossary.py GLOSSARY TS
import re, sys, xml.etree.ElementTree as ET

glossary_file, ts_file = sys.argv[1], sys.argv[2]


def cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


# | English | Deutsch | Nicht in | Anmerkung |: the terms and forms in backticks.
terms = []
for line in open(glossary_file, encoding='utf-8'):
    if not line.startswith('| `'):
        continue
    row = cells(line)
    english = re.findall(r'`([^`]+)`', row[0])
    german = re.findall(r'`([^`]+)`', row[1])
    exempt = set(re.findall(r'`([^`]+)`', row[2])) if len(row) > 2 else set()
    for term in english:
        terms.append((term, german, exempt))
if not terms:
    sys.exit(f'{glossary_file}: no terms found')
terms.sort(key=lambda t: -len(t[0]))

failures = 0
for context in ET.parse(ts_file).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('vanished', 'obsolete'):
            continue
        source = message.findtext('source') or ''
        # A text that counts has a form per plural: each one keeps the terms.
        germans = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
        rest = source.replace('&', '')
        for term, forms, exempt in terms:
            pattern = re.compile(r"\b" + re.escape(term) + r"(?:s|'s|s')?\b", re.IGNORECASE)
            if not pattern.search(rest):
                continue
            rest = pattern.sub(' ', rest)
            if name in exempt or source in exempt:
                continue
            for german in germans:
                if not any(f.lower() in german.replace('&', '').lower() for f in forms):
                    print(f'{name}: {source!r} -> {german!r}: "{term}" is "{" / ".join(forms)}"')
                    failures += 1
sys.exit(1 if failures else 0)
