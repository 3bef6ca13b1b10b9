#!/bin/sh
# talvero-sim against the m68hc11 simulator of GNU gdb, on the same programs: builds that
# simulator from Debian's gdb source package (once, into $GDB_SIM_DIR, by default
# /var/tmp/talvero-gdb-sim), then runs sim_run_bench, which times both as whole
# processes, pairs interleaved, and prints the median ratio. Not run by CI: it downloads
# the sources and the build takes a while.
#   bench/gdb_sim_compare.sh [build directory of Talvero, default ./build] [pairs, default 5]
set -eu
build=$(cd "${1:-build}" && pwd)
pairs=${2:-5}
dir=${GDB_SIM_DIR:-/var/tmp/talvero-gdb-sim}
run=$dir/build/sim/m68hc11/run

if [ ! -x "$run" ]; then
    # apt-get source needs a deb-src line; add one beside the distribution's sources.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "ajout d'une source deb-src pour bookworm" >&2
        cat > /etc/apt/sources.list.d/talvero-deb-src.sources <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
        apt-get update >&2
    fi
    mkdir -p "$dir"
    (
        cd "$dir"
        ls -d gdb-*/ >/dev/null 2>&1 || apt-get source gdb
        src=$(cd "$(ls -d gdb-*/ | head -n 1)" && pwd)
        mkdir -p build
        cd build
        [ -f Makefile ] || "$src/configure" --target=m68hc11-elf --enable-sim --disable-gdb \
            --disable-werror --disable-nls
        # No texinfo needed: the documentation is not built.
        nice make -j"$(nproc)" MAKEINFO=true all-sim
    ) >"$dir/build.log" 2>&1 || { echo "échec de la construction du simulateur de gdb : voir $dir/build.log" >&2; exit 1; }
fi

cmake --build "$build" --target sim_run_bench
"$build/bench/sim/sim_run_bench" --pairs "$pairs" --against "$run"
