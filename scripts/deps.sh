#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run Haverlet.
# Idempotent: does nothing when everything is already installed.
set -euo pipefail
packages=(
  cmake ninja-build g++ make pkg-config clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev
  libzip-dev libcurl4-openssl-dev libsodium-dev qtkeychain-qt6-dev libsecret-1-0
  # bank statements in OFX and QFX
  libofx-dev
  # the EPC QR code on bills, and what reads it back in the tests
  libqrencode-dev zbar-tools
  libgtest-dev
  # lupdate and lrelease, and Qt's own translations of its standard dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  python3-aiosmtpd xvfb xauth imagemagick poppler-utils p7zip-full fonts-dejavu-core
  # a font for Chinese, so the tests see names drawn from a fallback font
  fonts-wqy-microhei
  # a secret store for the tests of the SMTP password's keeping
  dbus gnome-keyring
  # books on an office server: the program's driver, and the server the tests start clusters of
  libqt6sql6-psql postgresql
  # the server's client library: the books' statements and bulk copies on the driver's connection
  libpq-dev
  # the Debian package and what checks the desktop files
  dpkg-dev lintian appstream desktop-file-utils shared-mime-info xdg-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
