#!/usr/bin/env python3
"""Writes a program's manual page from what the program itself prints for
--help (and, for haverlet-cli, help --all: every command's usage,
description, arguments and options), so the page lists exactly the commands
and options that the program knows. Run at build time on the freshly built
programs.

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


def roff(text):
    """Plain text as roff: backslashes and minus signs escaped, and no line
    starting with a control character."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def run(program, *arguments):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    done = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, check=True)
    return done.stdout


def help_of(program):
    return run(program, "--help")


def command_names(text):
    """The commands --help lists, one to a line: "  tenant add ID ..." gives
    "tenant add" (the words before the first upper-case word, bracket or
    parenthesis)."""
    names = []
    for line in text.partition("commands:\n")[2].splitlines():
        if line.startswith("  ") and not line.startswith("   "):
            words = []
            for word in line.split():
                if not re.fullmatch(r"[a-z][a-z-]*", word):
                    break
                words.append(word)
            names.append(" ".join(words))
    return names


def command_blocks(text):
    """haverlet-cli help --all: one block per command, each beginning with its
    usage line ("usage: haverlet-cli NAME ...", continued on deeper lines),
    then its description, then "arguments:" and "options:" with their entries."""
    blocks = []
    for line in text.splitlines():
        if line.startswith("usage: haverlet-cli "):
            blocks.append({"usage": line[len("usage: haverlet-cli "):], "description": [], "entries": [],
                           "part": "usage"})
        elif not blocks:
            continue
        elif line in ("arguments:", "options:"):
            blocks[-1]["part"] = "entries"
        elif blocks[-1]["part"] == "usage" and line.startswith(" "):
            blocks[-1]["usage"] += " " + line.strip()
        elif blocks[-1]["part"] in ("usage", "description"):
            if line.strip():
                blocks[-1]["part"] = "description"
                blocks[-1]["description"].append(line.strip())
        elif line.strip():
            blocks[-1]["entries"].append(line)
    return blocks


def cli_sections(text, all_text):
    """haverlet-cli --help (its usage lines and notes) and help --all (each
    command's usage, description, arguments and options)."""
    usage, _, rest = text.partition("commands:\n")
    synopsis = [re.sub(r"^\s*(usage:)?\s*", "", line) for line in usage.splitlines() if line.strip()]
    out = [".SH SYNOPSIS", ".nf"] + [roff(line) for line in synopsis] + [".fi", ".SH COMMANDS"]
    names = sorted(command_names(text), key=len, reverse=True)
    for block in command_blocks(all_text):
        # The command's own words in bold, its arguments plain.
        name = next(n for n in names if block["usage"] == n or block["usage"].startswith(n + " "))
        out += [".TP", "\\fB" + roff(name) + "\\fR" + roff(block["usage"][len(name):]),
                roff(" ".join(block["description"]))]
        if block["entries"]:
            out.append(".RS")
            for entry, help_text in entries_with_help(block["entries"]):
                out += [".TP", "\\fB" + roff(entry) + "\\fR", roff(help_text)]
            out.append(".RE")
    # The notes after the list of commands, each a sentence or more that holds
    # for several commands.
    notes = " ".join(line.strip() for line in rest.splitlines() if line.strip() and not line.startswith("  "))
    if notes:
        out.append(".SH NOTES")
        for sentence in re.split(r"(?<=\.) (?=[A-Z])", notes):
            out += [".PP", roff(sentence)]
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
    if name == "haverlet-cli":
        body = cli_sections(text, run(program, "help", "--all"))
    else:
        body = qt_sections(text)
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
