# Shared by ./play and ./test: installs what is missing and configures a build folder.

# install_packages LIST: installs the Debian packages named in the file LIST that are missing.
install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$1")
  if ! command -v apt-get >/dev/null; then
    [[ -f build/build.ninja ]] && return
    echo "There is no apt here. The build needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
    command -v cmake >/dev/null
    return
  fi
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  # Waits for an update that is already under way, rather than failing at once.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything, with that CMake preset.
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
