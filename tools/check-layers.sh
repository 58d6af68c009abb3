#!/usr/bin/env bash
# Fails on an include that points up the layers, unless tools/upward-includes.txt lists it, and on
# a third-party include outside the engine's implementation files.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rHE '^#include' src | awk -F '[:"<>]' '
    BEGIN {
        count = split("engine foundation shell meta combat game kit app", layers, " ")
        for (i = 1; i <= count; ++i) rank[layers[i]] = i
        while ((getline line < "tools/upward-includes.txt") > 0)
            if (line !~ /^(#|$)/) unused[line] = allowed[line] = 1
    }
    function refuse(why) { print $1 ": " why ": " $3; failed = 1 }
    {
        split($1, from, "/")
        split($3, to, "/")
        engine_private = from[2] == "engine" && ($1 ~ /\.cpp$/ || $1 ~ /\/internal\//)
    }
    /</ {
        if ($3 ~ /^[a-z_]+$/ || to[1] == "glm" || to[1] == "fmt" || engine_private) next
        if ($3 == "pugixml.hpp" && $1 ~ /XmlSerializer\.cpp$/) next
        refuse("third-party include outside the engine implementation")
        next
    }
    !(to[1] in rank) { refuse("include does not start with a layer"); next }
    $3 ~ /^engine\/.*\/internal\// && !engine_private { refuse("private engine header") }
    rank[to[1]] > rank[from[2]] {
        pair = $1 " " to[1]
        if (pair in allowed) delete unused[pair]; else refuse("upward include")
    }
    END {
        for (pair in unused) { print "tools/upward-includes.txt: not needed: " pair; failed = 1 }
        exit failed
    }'
