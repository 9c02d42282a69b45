#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program or the tests.
#   ./build.sh run       build and start the program with the sample bank (without a display:
#                        served over VNC on 127.0.0.1, port DUZIVIR_VNC_PORT or 5900)
#   ./build.sh test      build and run every test
#   ./build.sh sanitize  build and run every test under AddressSanitizer and UBSan
#   ./build.sh fuzz      build the fuzz targets with clang and run each briefly
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgtest-dev libbenchmark-dev
    libjpeg62-turbo-dev libx11-dev libcups2-dev fonts-liberation2 fonts-dejavu-core libreoffice-writer libreoffice-dev)
TEST_PACKAGES=(xvfb xauth xdotool x11-xkb-utils imagemagick locales socat iproute2 util-linux procps cups poppler-utils)
VNC_PACKAGES=(socat iproute2 util-linux)
# Regional settings the tests read.
TEST_LOCALES=(ru_RU.UTF-8 en_US.UTF-8)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Generates the locales the tests need, where missing.
generate_locales() {
    local missing=() name
    for name in "${TEST_LOCALES[@]}"; do
        locale -a | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for name in "${missing[@]}"; do
        "${sudo[@]}" sed -i -E "s/^# *($name UTF-8)/\\1/" /etc/locale.gen
        grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen >/dev/null
}

# configure DIR [cmake options...]: configures once, later runs only rebuild.
configure() {
    local dir=$1
    shift
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@"
}

jobs=$(nproc)

case "${1:-}" in
run)
    install_missing "${BUILD_PACKAGES[@]}"
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        exec build/bin/duzivir
    fi
    install_missing "${VNC_PACKAGES[@]}"
    exec tools/vnc/serve-over-vnc.sh build/bin/duzivir
    ;;
test)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    generate_locales
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
sanitize)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    generate_locales
    configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDUZIVIR_SANITIZE=ON -DDUZIVIR_BENCH=OFF
    cmake --build build-sanitize -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    ;;
fuzz)
    install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDUZIVIR_GUI=OFF \
        -DDUZIVIR_TESTS=OFF -DDUZIVIR_BENCH=OFF -DDUZIVIR_FUZZ=ON
    cmake --build build-fuzz -j "$jobs"
    seconds=${FUZZ_SECONDS:-60}
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    # Each target with its seeds: target:corpus
    for pair in bank_loader:bank bank_import:import; do
        echo "fuzz_${pair%%:*}:"
        rm -rf "${corpus:?}"/*
        cp fuzz/corpus/"${pair#*:}"/* "$corpus"/
        build-fuzz/fuzz/fuzz_"${pair%%:*}" "$corpus" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
            -print_final_stats=1 2>&1 | tail -n 12
    done
    ;;
*)
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
