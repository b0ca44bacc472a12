#!/usr/bin/env bash
# Installs whatever is missing of those sections of packages.txt: install_packages.sh SECTION...
set -euo pipefail

section() {
  awk -v name="[$1]" '/^\[/ { inside = $1 == name; next } inside && NF && !/^#/ { print $1 }' \
    "$(dirname "$0")/../packages.txt"
}

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: see that you have what packages.txt lists." >&2
  exit 0
fi

missing=()
for name in "$@"; do
  for package in $(section "$name"); do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
# One source that cannot be reached fails the update, though the others may have all that is needed.
"${as_root[@]}" apt-get update -qq || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
