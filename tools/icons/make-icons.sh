#!/bin/bash
# Packs the symbols of icons.svg into the sprite sheets assets/Ui/Icons and assets/Ui/Gloves.
set -euo pipefail
cd "$(dirname "$0")"
../setup.sh pictures

# pack SHEET CELL COLUMNS ATTRIBUTE: takes the symbols in which ATTRIBUTE follows the id.
pack() {
    local sheet=$1 cell=$2 columns=$3 attribute=$4 names uses=
    mapfile -t names < <(sed -n "s/.*<symbol id=\"\([A-Za-z]*\)\" $attribute.*/\1/p" icons.svg)
    local rows=$(((${#names[@]} + columns - 1) / columns))

    {
        echo "# Made by tools/icons/make-icons.sh."
        echo "assets:"
        for index in "${!names[@]}"; do
            local column=$((index % columns)) row=$((index / columns))
            uses+="<use href='#${names[index]}' x='$((column * 128))' y='$((row * 128))'/>"
            echo "  ${names[index]}: {type: Sprite, texture: \$Ui/$sheet.png," \
                "rect: [$((column * cell)), $(((rows - 1 - row) * cell)), $cell, $cell]}"
        done
    } > "../../assets/Ui/$sheet.yaml"

    sed "s|<svg |<svg viewBox='0 0 $((columns * 128)) $((rows * 128))' |; s|</svg>|$uses</svg>|" icons.svg |
        rsvg-convert --width $((columns * cell)) --output "../../assets/Ui/$sheet.png"
}

pack Icons 192 8 overflow
pack Gloves 320 4 'class="glove"'
