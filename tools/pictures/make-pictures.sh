#!/usr/bin/env bash
# Plays the game to make docs/pictures: the README's picture and the contact sheet. It needs a built
# tricast-playtest (the argument, if not the release build's), and fails if a finisher or a popup
# does not appear.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh pictures

runner=${1:-build/release/tricast-playtest}
font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
ink='#2b2157'
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

declare -A right_glove=([Fire]=0 [Ice]=1)
declare -A half=([L]=0.25 [R]=0.75)

# These print script lines. A shot's name is its label.
shot() {
    echo "screenshot \"$shots/$1.png\""
}

# level NUMBER RIGHT_GLOVE: the left is always gravity. Being immortal, the player sees no red.
level() {
    cat <<END
set int LicenseAccept 1
set int Tutorial 1
set int LevelIndex $1
set string RightHandSkins {"OpenedIndexes":[0,1],"SelectedIndex":${right_glove[$2]}}
proceed 10
console g.player.immortal true
END
}

# cast SECONDS HANDS: lets the enemies come for so long, then taps.
cast() {
    local pause=$1 index
    for ((index = 0; index < ${#2}; index++)); do
        printf 'wait %s\ntap %s 0.3\n' "$pause" "${half[${2:index:1}]}"
        pause=0.5
    done
}

# popup NAME BUTTON: photographs it, and leaves it by that button.
popup() {
    printf 'until object %s 30\nwait 1.5\n' "${2%/*}"
    shot "$1"
    echo "click $2"
}

# Each call plays from a fresh save.
play() {
    "$runner" --assets "$shots" --assets assets -
}

# look NAME LEVEL RIGHT_GLOVE SECONDS: the first spell in flight.
look() {
    { level "$2" "$3"; cast "$4" R; echo "wait 0.13"; shot "$1"; } | play
}

# finisher NAME LEVEL RIGHT_GLOVE SECONDS HANDS OBJECT AGE: taken when its object is that old.
finisher() {
    { level "$2" "$3"; cast "$4" "$5"; echo "until object $6 4"; echo "wait $7"; shot "$1"; } | play
}

finisher "Fire pillar" 7 Fire 0.3 RRR FirePillar 0.25
finisher Asteroid 2 Fire 0.4 RLR Asteroid 0.1
finisher Fireworks 11 Fire 0.5 LRL Fireworks 0.36
finisher "Dark hole" 4 Fire 2.2 LLL DarkHole 0.4
finisher "Ice spike" 2 Ice 1 LRL IceSpike 0.2
finisher Icicles 4 Ice 1.2 RLR Icicles 0.17
finisher Snowman 3 Ice 1 RRR SnowmanHead 0.6

look Meadow 3 Ice 1.2
look Desert 6 Fire 1.6
look Tundra 12 Fire 1.6

{
    popup Terms LicensePopup/Accept
    printf 'until event StartGame 10\nwait 1.2\n'
    shot "Guided level"
    echo "fight 60"
    popup Victory WinPopup/Continue
    popup Upgrades UpgradePopup/Continue
    popup "New gloves" UnlockSkinPopup/Continue
    popup "Daily reward" StickyFactorPopup/Collect
    printf 'wait 1\nclick StickyFactorPopup/Collect\n'
    popup Start StartGamePopup/Quests
    popup Quests QuestsPopup/Close
    echo "click StartGamePopup/Skins"
    popup Gloves SkinsPopup/Close
    echo "click StartGamePopup/Settings"
    popup Settings SettingsPopup/Close
    echo "proceed 10"
    popup Defeat LosePopup/Retry
} | play

# No button opens the pause popup, so it is put on a canvas of its own.
echo '{components: [Canvas: {order: 20}], children: [template: Popups/PausePopup]}' \
    >"$shots/Paused.yaml"
{ level 1 Fire; printf 'spawn Paused\nwait 1\n'; shot Pause; } | play

pictures=$PWD/docs/pictures
style=(-font "$font" -pointsize 22 -fill white -background "$ink" -strip -quality 78)
mkdir -p "$pictures"
cd "$shots"
montage "${style[@]}" {Tundra,"Dark hole",Snowman,"Fire pillar"}.png \
    -tile 4x -geometry 405x720+6+6 "$pictures/tricast.jpg"
montage "${style[@]}" -label %t \
    {"Fire pillar",Asteroid,Fireworks,"Dark hole","Ice spike",Icicles,Snowman,"Guided level"}.png \
    {Meadow,Desert,Tundra,Terms,Start,Settings,Pause,Defeat}.png \
    {Victory,Upgrades,"New gloves","Daily reward",Quests,Gloves}.png \
    -tile 8x -geometry 252x448+6+6 "$pictures/contact-sheet.jpg"
