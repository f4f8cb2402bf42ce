#!/usr/bin/env bash
# Lays each family of baked pictures out on contact sheets at the size the game shows them.
#   tools/art/sheet.sh [ASSETS_DIR] [OUT_DIR] [FAMILY...]
# ASSETS_DIR defaults to build/assets, OUT_DIR to build/sheets; a family is an
# atlas or texture folder name (monster, equip, guanka, ...), all by default.
# Needs ImageMagick (montage, identify).
# Pictures of like size share a sheet, FAMILY_SIZE_N.png (SIZE the bound of the
# longer side), so that a row of small icons is not spread over large cells.
set -euo pipefail
assets=${1:-build/assets}
out=${2:-build/sheets}
shift $(($# > 2 ? 2 : $#))
ui="$assets/Assets/Project/UI"
mkdir -p "$out"
families=("$@")
if [ ${#families[@]} -eq 0 ]; then
    for d in "$ui"/Atlas/* "$ui"/Textures/*; do
        [ -d "$d" ] && families+=("$(basename "$d")")
    done
fi
for family in "${families[@]}"; do
    dir="$ui/Atlas/$family"
    [ -d "$dir" ] || dir="$ui/Textures/$family"
    mapfile -t files < <(find "$dir" -maxdepth 1 -name '*.png' ! -name '*@2x.png' ! -name '*@half.png' | sort)
    [ ${#files[@]} -gt 0 ] || continue
    declare -A bySize=()
    for f in "${files[@]}"; do
        side=$(identify -format '%[fx:max(w,h)]' "$f")
        for size in 64 128 300 800 4096; do ((side <= size)) && break; done
        bySize[$size]+="$f"$'\n'
    done
    for size in "${!bySize[@]}"; do
        mapfile -t group < <(printf '%s' "${bySize[$size]}")
        # Large pictures go fewer to a row, and at most 48 to a sheet so each stays readable.
        columns=$((size >= 800 ? 3 : size >= 300 ? 4 : 8))
        # The cell fits the group's widest and tallest picture; page backdrops are shown at
        # half size, as whole they outgrow the image tools' memory.
        cellw=$(identify -format '%w\n' "${group[@]}" | sort -n | tail -1)
        cellh=$(identify -format '%h\n' "${group[@]}" | sort -n | tail -1)
        if ((size > 800)); then cellw=$((cellw / 2)) cellh=$((cellh / 2)); fi
        per=$((columns * 6))
        for ((i = 0; i < ${#group[@]}; i += per)); do
            montage -font "$assets/Assets/Project/Fonts/body.ttf" -pointsize 12 -label '%t' "${group[@]:i:per}" \
                -background '#271e3c' -fill '#f3e2b7' -geometry "${cellw}x${cellh}>+6+6" -tile "${columns}x" \
                "$out/${family}_${size}_$((i / per + 1)).png"
        done
        echo "$family, up to ${size}px: ${#group[@]} pictures"
    done
    unset bySize
done
