#!/usr/bin/env bash
# Builds for 32-bit ARM, then runs the tests that do not draw, and one level, under emulation.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh arm
sysroot=$PWD/build/armhf-sysroot

# The libraries are unpacked, not installed: some cannot stand beside this machine's own. A private
# apt state, in which nothing is installed, has apt fetch all that they depend on.
make_sysroot() {
    local state=$PWD/build/armhf-apt link
    local apt=(apt-get -qq -o APT::Architecture=armhf -o APT::Architectures=armhf
        -o Dir::State="$state" -o Dir::State::status=/dev/null -o Dir::Cache="$state"
        -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)")
    mkdir -p "$state"/{lists,archives}/partial "$sysroot.partial"
    "${apt[@]}" update
    "${apt[@]}" install --download-only --no-install-recommends $(tools/packages.sh libraries)
    for package in "$state"/archives/*.deb; do
        dpkg -x "$package" "$sysroot.partial"
    done
    mv "$sysroot.partial" "$sysroot"
    find "$sysroot" -type l -lname '/*' | while read -r link; do
        ln -sfn "$sysroot$(readlink "$link")" "$link"
    done
    rm -r "$state"
}
[[ -d $sysroot ]] || make_sysroot

cmake --preset armhf --log-level=WARNING
cmake --build --preset armhf --target tricast tricast-tests tricast-playtest

run=(qemu-arm -L "$sysroot")
seq 0 $(($(nproc) - 1)) | xargs -P 0 -I '{}' env GTEST_TOTAL_SHARDS="$(nproc)" \
    GTEST_SHARD_INDEX='{}' "${run[@]}" build/armhf/tricast-tests --gtest_brief=1
echo 'play 1' | "${run[@]}" build/armhf/tricast-playtest -
echo "The tests and a level passed on 32-bit ARM."
