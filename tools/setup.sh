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
    if ! command -v sudo >/dev/null; then
        echo "Installing packages needs root or sudo, and this machine has no sudo. As root, run:" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "and then this command again." >&2
        exit 1
    fi
    echo "That needs root, so it goes through sudo."
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
