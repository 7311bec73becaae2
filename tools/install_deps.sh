#!/usr/bin/env bash
# Installs, only when missing, every Debian package the system needs to build, run and test.
# Runs as root or through sudo; never prompts.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache mold libmimalloc2.0 clang libclang-rt-dev
  qt6-base-dev
  libsqlite3-dev libmariadb-dev mariadb-server
  unixodbc-dev libsqliteodbc odbc-mariadb tdsodbc
  zlib1g-dev libjpeg62-turbo-dev libqrencode-dev libcurl4-openssl-dev libssl-dev
  nlohmann-json3-dev libxlsxwriter-dev libminizip-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev xlsx2csv
  clang-format clang-tidy
  fonts-dejavu-core locales poppler-utils qpdf zbar-tools python3 python3-openpyxl
)

# One query for all of them: a start of the program pays for this check every time.
declare -A installed=()
while read -r package; do
  installed[$package]=1
done < <(dpkg-query -W -f='${Status} ${Package}\n' "${packages[@]}" 2>/dev/null \
           | sed -n 's/^install ok installed //p' || true)
missing=()
for p in "${packages[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done
# The spreadsheet tests read workbooks with the system python3's openpyxl (/usr/bin/python3).
# The number tests switch to a locale with a decimal comma.
has_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
[[ ${#missing[@]} -eq 0 ]] && has_locale && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install packages" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  # The packaged MariaDB server starts itself on install; the tests run their own private server.
fi
if ! has_locale; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
