# Shared by play.sh, test.sh and .ci/run; expects the repository root as the working folder.

# install_packages [LIST]: installs what this system lacks of a list of packages (by default scripts/packages.txt)
install_packages() {
  local packages=() probes=() missing=() package probe i sudo=()
  while read -r package probe; do
    packages+=("$package") probes+=("$probe")
  done < <(grep -v -e '^#' -e '^$' "${1:-scripts/packages.txt}")
  if ! command -v apt-get >/dev/null; then
    for i in "${!packages[@]}"; do
      has "${probes[i]}" || missing+=("${packages[i]}")
    done
    ((${#missing[@]})) || return 0
    echo "No apt-get here. Install your system's equivalents of these Debian packages: ${missing[*]}" >&2
    return
  fi
  # A package that an installed one provides counts as there (a Node.js from elsewhere comes with its own npm).
  local provided
  provided=" $(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null | sed -n 's/^installed //p' |
    sed 's/ *([^)]*)//g' | tr ',\n' '  ' | tr -s ' ') "
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ||
      $provided == *" $package "* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# has PROBE: whether this system has what a line of packages.txt names, by the probe beside it
has() {
  local kind=${1%%:*} name=${1#*:}
  case $kind in
    command) command -v "$name" >/dev/null ;;
    module) pkg-config --exists "$name" 2>/dev/null ;;
    header) echo "#include <$name>" | "${CXX:-g++}" -E -x c++ - >/dev/null 2>&1 ;;
    font) [[ -n $(find /usr/share/fonts /usr/local/share/fonts -name "$name" -print -quit 2>/dev/null) ]] ;;
    *) true ;;
  esac
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}

# build_web [TARGET...]: the browser build in build-web/, with the libraries that scripts/web_libraries.sh keeps built
# in a cache of its own. Its settings stay in a subshell, since they turn pkg-config to the web's libraries.
build_web() {
  install_packages scripts/packages-web.txt
  local settings
  settings=$(scripts/web_libraries.sh)
  (
    source "$settings"
    build web "$@"
  )
}

# serving_lines HOST PORT ADDRESSES: where a server bound to HOST:PORT can be opened, as play.sh --web says it. A
# wildcard host (0.0.0.0 for IPv4, :: for IPv6 and IPv4) is reached from other devices at this machine's network
# ADDRESSES (a list such as `hostname -I` gives) of those families; IPv6 addresses are written in brackets.
serving_lines() {
  local host=$1 port=$2 address shown=() families
  case $host in
    0.0.0.0) families=4 ;;
    ::) families=46 ;;
    *) families= ;;
  esac
  if [[ -z $families ]]; then
    echo "Dustmark is served at $(url_of "$host" "$port") (Ctrl+C stops it)"
    return
  fi
  if [[ $families == *6* ]]; then address=::1; else address=127.0.0.1; fi
  echo "Dustmark is served at $(url_of "$address" "$port") on this machine (Ctrl+C stops it)"
  for address in $3; do
    if [[ $address == *:* && $families == *6* || $address != *:* && $families == *4* ]]; then
      shown+=("$address")
      echo "  from another device: $(url_of "$address" "$port")"
    fi
  done
  ((${#shown[@]})) || echo "  no other device can open it: this machine has no network address"
}

# url_of HOST PORT
url_of() {
  if [[ $1 == *:* ]]; then echo "http://[$1]:$2/"; else echo "http://$1:$2/"; fi
}
