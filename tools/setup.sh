#!/usr/bin/env bash
# Installs the packages of tools/packages.txt that are missing.
# Usage: tools/setup.sh [play] [test] [content]     (default: all three groups)
set -euo pipefail

groups=" ${*:-play test content} "
mapfile -t wanted < <(awk -v groups="$groups" '
  /^\[/ { chosen = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
  chosen && NF && !/^#/' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null; then
  echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:"
  echo "  ${wanted[*]}"
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
