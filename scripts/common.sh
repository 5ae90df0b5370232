# Shared by the scripts beside it, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=$(getconf _NPROCESSORS_ONLN)

# Installs those of the named Debian packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build FOLDER TARGET [CMAKE_OPTION...], with all of its output on standard error.
build() {
    local folder=$root/$1 target=$2
    shift 2
    need_packages g++ cmake ninja-build qtbase5-dev libboost-dev fonts-liberation
    if [[ ! -f $folder/build.ninja || $# -gt 0 ]]; then
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
    fi
    cmake --build "$folder" --target "$target" >&2 </dev/null
}

# run_tests FOLDER
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$cores" --output-on-failure --no-tests=error --timeout 900
}
