# What the soak scripts share. Each takes a build folder and a count; see docs/reliability.md.
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
build=${1:?usage: $0 BUILD_FOLDER [COUNT]}
runner=$build/tricast-playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

frame_rates=(30 60 120)
assets=$here/../../assets

# count_levels ASSETS_FOLDER, with the tutorial.
count_levels() {
    grep -c '\$Levels/' "$1/Configs/LevelsConfig.yaml"
}
level_count=$(count_levels "$assets")

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# for_seeds COUNT FUNCTION calls it with 1 to COUNT, JOBS at a time, and fails if any call did.
for_seeds() {
    local seed
    for ((seed = 1; seed <= $1; ++seed)); do
        (($(jobs -rp | wc -l) < ${JOBS:-$(nproc)})) || wait -n || true
        ("$2" "$seed" && touch "$scratch/passed-$seed") &
    done
    wait
    local passed
    passed=$(find "$scratch" -name 'passed-*' | wc -l)
    echo "$passed of $1 passed"
    ((passed == $1))
}

# The script lines that put a seed's player on a level with a pair of gloves. With 13 levels, any
# 117 seeds in a row meet every pair on every level, and each further 117 at another frame rate.
stage() {
    local level=$(($1 % level_count)) pair=$(($1 % 9))
    local owned='"OpenedIndexes":[0,1,2]'
    cat <<END
set int LevelIndex $level
set int RealLevelIndex $level
set string LeftHandSkins {$owned,"SelectedIndex":$((pair / 3))}
set string RightHandSkins {$owned,"SelectedIndex":$((pair % 3))}
END
}

# play_seed SEED runs the script on standard input; a failure shows how to see it again.
play_seed() {
    local script=$scratch/$1.play
    local fps=${frame_rates[($1 + $1 / 9 + $1 / (9 * level_count)) % 3]}
    cat >"$script"
    "$runner" --seed "$1" --fps "$fps" "$script" ||
        fail "$runner --seed $1 --fps $fps - <<'END'" "$(<"$script")" END
}
