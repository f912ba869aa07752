# Shared by the scripts in this folder; not run by itself.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qt6-base-dev libicu-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Its counterparts of these packages must be installed: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Gets what with-servers.sh needs. The servers are only unpacked: installing one would start it as a daemon.
unpack_servers() {
    install_packages iproute2 python3-pyftpdlib libnsl2
    local folder=$root/build/servers package
    [ ! -d "$folder" ] && command -v apt-get >/dev/null || return 0
    rm -rf "$folder.new"
    mkdir -p "$folder.new"
    (
        cd "$folder.new"
        download() { apt-get -qq -o APT::Sandbox::User=root download vsftpd libwrap0 nginx; }
        download || { as_root apt-get update -qq && download; }
        for package in *.deb; do dpkg -x "$package" .; done
    ) >&2
    mv "$folder.new" "$folder"
}

# Prints the path of every C++ file of the project, relative to its top.
source_files() {
    (cd "$root" && find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n')
}
