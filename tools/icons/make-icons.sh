#!/bin/bash
# Packs the symbols of icons.svg into assets/Ui/Icons.png and lists them in assets/Ui/Icons.yaml.
set -euo pipefail
cd "$(dirname "$0")"
../setup.sh pictures

cell=192
columns=8
sheet=../../assets/Ui/Icons
mapfile -t names < <(sed -n 's/.*<symbol id="\([A-Za-z]*\)".*/\1/p' icons.svg)
rows=$(((${#names[@]} + columns - 1) / columns))

uses=
{
    echo "# Made by tools/icons/make-icons.sh."
    echo "assets:"
    for index in "${!names[@]}"; do
        column=$((index % columns))
        row=$((index / columns))
        uses+="<use href='#${names[index]}' x='$((column * 128))' y='$((row * 128))'/>"
        echo "  ${names[index]}: {type: Sprite, texture: \$Ui/Icons.png," \
            "rect: [$((column * cell)), $(((rows - 1 - row) * cell)), $cell, $cell]}"
    done
} > "$sheet.yaml"

sed "s|<svg |<svg viewBox='0 0 $((columns * 128)) $((rows * 128))' |; s|</svg>|$uses</svg>|" icons.svg |
    rsvg-convert --width $((columns * cell)) --output "$sheet.png"
