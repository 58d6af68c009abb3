# What the scripts that break off a save share. A run is the same each time, so one whole run of
# shopping.play lists every state that its saves may ever be found in.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

shopping=$here/shopping.play
states=$scratch/states
{
    echo
    "$runner" "$shopping"
} >"$states"

# In no state are coins gone without the goods, or an upgrade there without its price paid.
awk -F '\t' '
    {
        coins = levels = gloves = 0
        for (i = 1; i < NF; ++i) {
            split($i, entry, "=")
            if (entry[1] == "Currency.Coins") coins = entry[2]
            if (entry[1] ~ /Lvl$/) levels += entry[2] - 1
            if (entry[1] ~ /HandSkins$/) gloves += gsub(/[0-9][],]/, "", entry[2])
        }
        paid = coins < lastCoins
        upgraded = levels > lastLevels
        if (paid ? !upgraded && gloves <= lastGloves : upgraded) {
            print "half a purchase: " $0
            exit 1
        }
        purchases += paid
        lastCoins = coins; lastLevels = levels; lastGloves = gloves
    }
    END { print NR - 1 " saves, " purchases " of them purchases"; if (!purchases) exit 1 }' "$states"

# expect_saves FOLDER REPORT: the folder holds the last save that the run reported, or the next.
expect_saves() {
    local found reported
    reported=$(wc -l <"$2")
    # The script stops before the first scene can change anything.
    found=$("$runner" --data-dir "$1" - <<<'print saves') || return
    grep -qxF -- "$found" <(sed -n "$((reported + 1)),+1p" "$states") ||
        fail "after $reported saves, $1 holds: $found"
}

expect_start() {
    "$runner" --data-dir "$1" - <<<'proceed 30'
}
