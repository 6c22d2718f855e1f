# Sourced by ./run, ./test and bench/run: installs the Debian packages the build needs when missing.
VISTREL_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libsodium-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-wine libcli11-dev libeigen3-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei)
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
  vistrel_apt_get "${sudo[@]}" apt-get update -qq
  vistrel_apt_get "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# Runs an apt-get command line; while another install holds the package manager's lock (a fresh machine
# whose first boot is still installing updates), says so and tries again, for up to ten minutes.
vistrel_apt_get() {
  local err status waited=0
  err=$(mktemp)
  while :; do
    status=0
    "$@" -o DPkg::Lock::Timeout=60 2> >(tee "$err" >&2) || status=$?
    wait $! 2>/dev/null || true  # for tee
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$err" || [ "$waited" -ge 600 ]; then
      rm -f "$err"
      return "$status"
    fi
    echo "Another program is installing packages; waiting for it to finish ($waited s so far) ..." >&2
    sleep 10
    waited=$((waited + 10))
  done
}

vistrel_ensure_deps() {
  vistrel_install_packages "${VISTREL_PACKAGES[@]}" "$@"
}

# Build jobs: VISTREL_JOBS when set, else one a core.
vistrel_jobs() {
  echo "${VISTREL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# Configures and builds into $1 with any further cmake arguments.
vistrel_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(vistrel_jobs)"
}

# clang and the runtime that holds libFuzzer and the sanitizers, of the same version as the installed clang.
vistrel_install_clang_fuzzer() {
  vistrel_install_packages clang
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  vistrel_install_packages "libclang-rt-$major-dev"
}
