#!/usr/bin/env bash
# The installed desktop files as a Linux desktop reads them: the entry and the
# AppStream data validate, a .hvbk file is a Haverlet backup that opens with
# the program, and the manual pages read without a warning.
# Usage: desktop_files.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in man desktop-file-validate appstreamcli update-mime-database update-desktop-database xdg-mime; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
id=io.github.haverlet.Haverlet

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml"
test -f "$share/icons/hicolor/scalable/apps/$id.svg"
test -f "$share/icons/hicolor/scalable/mimetypes/application-x-haverlet-backup.svg"
test -f "$share/icons/hicolor/48x48/apps/$id.png"

update-mime-database "$share/mime"
update-desktop-database "$share/applications"
grep -qx '50:application/x-haverlet-backup:\*\.hvbk' "$share/mime/globs2" || { echo "no *.hvbk in the MIME database"; exit 1; }
export XDG_DATA_HOME=$root/home XDG_DATA_DIRS=$share XDG_CONFIG_HOME=$root/config XDG_CONFIG_DIRS=$root/config
app=$(xdg-mime query default application/x-haverlet-backup)
[ "$app" = "$id.desktop" ] || { echo "a backup opens with '$app'"; exit 1; }
for program in haverlet haverlet-cli; do
  page=$root/usr/share/man/man1/$program.1.gz
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$program.1: $warnings"; exit 1; }
done
# The page runs to the last command that --help lists.
MANWIDTH=200 man -l "$root/usr/share/man/man1/haverlet-cli.1.gz" 2>/dev/null | grep -q 'paybill remove XNO' \
  || { echo "haverlet-cli.1 lacks the commands"; exit 1; }
echo "desktop files sound"
