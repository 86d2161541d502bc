# The Debian packages that the project needs, and the means to get them. Sourced, not run.

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsonivox-dev libcli11-dev
    libcairo2-dev libfreetype-dev fonts-urw-base35 xfonts-75dpi flite1-dev
)
check_packages=(
    git clang-format clang-tidy libgtest-dev libgmock-dev clang libclang-rt-dev
    libx11-dev xvfb xauth xdotool imagemagick sox
)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; going on in the hope that the likes of these are here: $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
