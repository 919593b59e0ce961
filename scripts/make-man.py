#!/usr/bin/env python3
"""Writes a program's manual page from what the program itself prints for
--help, so the page lists exactly the commands and options that the program
knows. Run at build time on the freshly built programs.

usage: make-man.py PROGRAM VERSION CHANGELOG OUTPUT
  PROGRAM    the built haverlet or haverlet-cli
  CHANGELOG  the Debian changelog: its newest entry's date is the page's, so
             that the page is the same on every build of one release
"""
import email.utils
import os
import re
import subprocess
import sys

SHARED_SECTIONS = r"""
.SH ENVIRONMENT
.TP
.B HAVERLET_HOME
The folder that holds the books, when \fB\-\-home\fR is not given.
.TP
.B HAVERLET_TODAY
Run as if today were this date (YYYY\-MM\-DD), when \fB\-\-today\fR is not given.
.TP
.B HAVERLET_MAIL_CA
A file of further certificates to trust for the mail server.
.SH FILES
.TP
.I ~/.local/share/Haverlet/Data/haverlet.db
The books, when neither \fB\-\-home\fR nor \fBHAVERLET_HOME\fR says otherwise.
"""

PAGES = {
    "haverlet": {
        "summary": "book keeping for a landlord who lets rooms to tenants",
        "description": r"""
.B haverlet
keeps the books of a landlord who lets rooms: the tenants, their monthly
private bills, the shared bills divided among them, late fees, payments
divided over the open bills, a deposit ledger per tenant, balances, reports,
bills sent by e\-mail or printer, the landlord's own payables and
password\-protected backups.
.PP
Given a backup file (\fI.hvbk\fR), the program starts on the restore page
with that file.
""",
        "see_also": r"\fBhaverlet\-cli\fR(1)",
    },
    "haverlet-cli": {
        "summary": "keep a landlord's books from the command line",
        "description": r"""
.B haverlet\-cli
works on the same books as
.BR haverlet (1)
and offers every operation its windows offer, with the same checks and
messages. Each command is one unit of work: it prints its result and exits 0,
or it prints the reason it was refused and writes nothing.
""",
        "exit": r"""
.SH EXIT STATUS
.TP
.B 0
The command did what it was asked.
.TP
.B 1
The command was refused (the reason is printed on standard error) and wrote
nothing, or \fBcheck\fR found the books damaged.
.TP
.B 2
The command line was not understood.
""",
        "see_also": r"\fBhaverlet\fR(1)",
    },
}


NOTE_WORDS = {"a", "an", "the", "every", "each"}


def roff(text):
    """Plain text as roff: backslashes and minus signs escaped, and no line
    starting with a control character."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def help_of(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    done = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, check=True)
    return done.stdout


def entries(lines):
    """Groups indented help lines into entries: a line indented as the first
    starts an entry, deeper lines continue it."""
    lines = [line for line in lines if line.strip()]
    if not lines:
        return []
    indent = len(lines[0]) - len(lines[0].lstrip())
    grouped = []
    for line in lines:
        if len(line) - len(line.lstrip()) <= indent or not grouped:
            grouped.append(line.strip())
        else:
            grouped[-1] += " " + line.strip()
    return grouped


def cli_sections(text):
    """haverlet-cli --help: usage lines, then "commands:" and the commands."""
    usage, _, commands = text.partition("commands:\n")
    synopsis = [re.sub(r"^\s*(usage:)?\s*", "", line) for line in usage.splitlines() if line.strip()]
    out = [".SH SYNOPSIS", ".nf"] + [roff(line) for line in synopsis] + [".fi", ".SH COMMANDS"]
    note = False
    for entry in entries(commands.splitlines()):
        # The command's own words in bold, its arguments plain; a note (a
        # sentence over one or more lines, not a command) stays plain.
        words = re.match(r"^((?:[a-z]+(?: \| [a-z]+)*)(?: [a-z]+)*)(.*)$", entry)
        if words is None or words.group(1).split()[0] in NOTE_WORDS:
            out += [roff(entry)] if note else [".PP", roff(entry)]
            note = True
        else:
            out += [".TP", "\\fB" + roff(words.group(1)) + "\\fR" + roff(words.group(2))]
            note = False
    return out


def qt_sections(text):
    """haverlet --help, written by Qt's command-line parser."""
    blocks = re.split(r"\n\s*\n", text.strip())
    usage = re.sub(r"^Usage:\s*\S*?([^/\s]+) ", r"\1 ", blocks[0].splitlines()[0])
    out = [".SH SYNOPSIS", ".nf", roff(usage), ".fi", ".SH OPTIONS"]
    for block in blocks[1:]:
        head, *rest = block.splitlines()
        if head.startswith("Options:") or head.startswith("Arguments:"):
            for entry in entries_with_help(rest):
                out += [".TP", "\\fB" + roff(entry[0]) + "\\fR", roff(entry[1])]
    return out


def entries_with_help(lines):
    """Qt's two-column option list: the option, spaces, its help; deeper
    lines continue the help."""
    found = []
    for line in lines:
        match = re.match(r"^  (\S.*?)(?:\s{2,}(.*))?$", line)
        if match and not line.startswith("   "):
            found.append([match.group(1), match.group(2) or ""])
        elif found:
            found[-1][1] += " " + line.strip()
    return found


def main():
    program, version, changelog, output = sys.argv[1:5]
    with open(changelog, encoding="utf-8") as f:
        signed = next(line for line in f if line.startswith(" -- "))
    date = email.utils.parsedate_to_datetime(signed.split("  ", 1)[1].strip()).date().isoformat()
    name = os.path.basename(program)
    page = PAGES[name]
    text = help_of(program)
    body = cli_sections(text) if name == "haverlet-cli" else qt_sections(text)
    out = [
        '.TH %s 1 "%s" "Haverlet %s" "User Commands"' % (roff(name.upper()), date, version),
        ".nh",
        ".ad l",
        ".SH NAME",
        "%s \\- %s" % (roff(name), page["summary"]),
    ]
    # The synopsis, the description, then the commands or options.
    listing = next(i for i, line in enumerate(body) if line in (".SH COMMANDS", ".SH OPTIONS"))
    out += body[:listing] + [".SH DESCRIPTION", page["description"].strip()] + body[listing:]
    out += [page.get("exit", "").strip(), SHARED_SECTIONS.strip(), ".SH SEE ALSO", page["see_also"]]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(line for line in out if line) + "\n")


if __name__ == "__main__":
    main()
