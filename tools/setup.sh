#!/usr/bin/env bash
# Installs what is missing of the game's packages, and of the further groups of packages.txt named.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in $(tools/packages.sh toolchain libraries runtime "$@"); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
echo "Installing missing packages: ${missing[*]}"
if ((EUID != 0)); then
    echo "That needs root, so it goes through sudo."
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
