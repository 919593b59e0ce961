#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it, uses the
# installed programs on a temporary home and removes the package again, so
# the machine is left as it was. Needs root (or sudo) for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
make package
deb=$(ls build/haverlet_*_amd64.deb)
lintian --fail-on error "$deb"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
home=$(mktemp -d)
cleanup() {
  rm -rf "$home"
  $sudo apt-get remove -y -qq haverlet >/dev/null
}
trap cleanup EXIT
/usr/bin/haverlet-cli --version
cli="/usr/bin/haverlet-cli --home $home --today 2026-06-15"
$cli demo --tenants 5 --months 2
$cli report PAYHIST --from 2026-05 --to 2026-06 --csv "$home/payments.csv"
test -s "$home/payments.csv"
echo "package sound: $deb"
