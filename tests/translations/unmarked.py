#!/usr/bin/env python3
# A refusal or a store failure is always shown to a person, so its text is
# always marked: a bare literal handed to Refusal, StoreError or BackupError
# (alone or through QString(...)) is a text left in English. Only those
# constructs are looked at, so the check never cries wolf; texts reached
# another way are found by reading. Usage: unmarked.py SOURCE_DIR [SKIPPED_FOLDER...]
import os, re, sys

root = sys.argv[1]
skipped = [os.path.join(root, s) for s in sys.argv[2:]]
bare = re.compile(r'\b(?:Refusal|StoreError|BackupError)\(\s*(?:QString\(\s*)?"((?:[^"\\]|\\.)*)"')
found = 0
for folder, _, files in os.walk(root):
    if any(folder == s or folder.startswith(s + os.sep) for s in skipped):
        continue
    for name in sorted(files):
        if not name.endswith(('.cpp', '.h')):
            continue
        path = os.path.join(folder, name)
        text = open(path, encoding='utf-8').read()
        for m in bare.finditer(text):
            if re.search('[A-Za-z]', m.group(1)):
                line = text.count('\n', 0, m.start()) + 1
                print(f'{os.path.relpath(path, root)}:{line}: "{m.group(1)}" is not marked (Words::tr or tr)')
                found += 1
sys.exit(1 if found else 0)
