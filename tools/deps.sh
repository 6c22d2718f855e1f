# Sourced by ./run, ./test and ./bench: installs the Debian packages the build needs when missing.
VISTREL_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libsodium-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-wine libcli11-dev libeigen3-dev)
# What ./test needs besides to walk the exercise under the real screen reader: Orca, speech-dispatcher (its
# silent dummy module), a virtual display, a session bus with the accessibility bus, and a key sender.
VISTREL_TEST_PACKAGES=(orca speech-dispatcher xvfb xauth dbus dbus-daemon at-spi2-core xdotool python3-pyatspi)

vistrel_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vistrel_ensure_deps() {
  vistrel_install_packages "${VISTREL_PACKAGES[@]}" "$@"
}

# Configures and builds into $1 with any further cmake arguments.
vistrel_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"${VISTREL_JOBS:-2}"
}

# clang and the runtime that holds libFuzzer and the sanitizers, of the same version as the installed clang.
vistrel_install_clang_fuzzer() {
  vistrel_install_packages clang
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  vistrel_install_packages "libclang-rt-$major-dev"
}
