# Shared by the scripts in this folder: the Debian 12 packages, and how to install and build.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

game_packages=(
  g++ cmake ninja-build ccache pkg-config mold ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libre2-dev libfmt-dev libglm-dev libcli11-dev
  fonts-league-spartan fonts-noto-core fonts-wqy-microhei fonts-noto-color-emoji libgl1-mesa-dri
)
bench_packages=(libbenchmark-dev xvfb xauth libgl1-mesa-dri)
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev clang-format xvfb xauth xdotool libgl1-mesa-dri python3
  desktop-file-utils)

# Progress goes to standard error, which leaves standard output to the program that a script starts.
step() { echo "==> $*" >&2; }

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Installs those of the given packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    step "This is not Debian, so nothing is installed. The build needs the likes of: $*"
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo here; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  step "Installing ${missing[*]}"
  # One unreachable source is no reason to stop: the install says so if it matters.
  "${as_root[@]}" apt-get update >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# One compiler a core, as far as the memory allows a gigabyte for each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  step "Building $* ($preset)"
  cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "$@" >&2
}

# The nearest folder at or above a path that exists already.
existing_parent() {
  local path=$1
  while [[ ! -e $path ]]; do path=$(dirname "$path"); done
  echo "$path"
}
