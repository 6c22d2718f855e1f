#!/usr/bin/env bash
# Checks every #include of our own sources against the layers (docs/architecture.md): a file may
# include headers of its own layer and of the layers below it, never of a layer above or beside it.
# session/ and model/ include no Qt header; appcore/ no Qt header beyond Qt Core. An include is taken as
# the compiler finds it: beside the file first, then from the top of the tree, with "." and ".." worked
# out; <...> of one of the tree's own folders counts as much as "...".
#   tools/check_includes.sh [SOURCE_DIR]
# Prints every include that breaks a rule and exits 1; prints nothing and exits 0 when there is none.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The layer of a path inside the tree, into $layer.
layer_of() {
  case "$1" in
    session/*) layer=session ;;
    model/*) layer=model ;;
    appcore/*) layer=appcore ;;
    app/forms/*) layer=forms ;;
    app/*) layer=program ;;
    screens/*/*) layer=${1#screens/}; layer=screen:${layer%%/*} ;;
    tools/admin/*) layer=admin ;;
    tools/careful_student/*) layer=careful_student ;;
    tools/guide/*) layer=guide ;;
    tools/spectral_tables/*) layer=spectral_tables ;;
    tests/support/scratch_folder.h) layer=scratch_folder ;;
    bench/*) layer=bench ;;
    tests/*) layer=tests ;;
    *) layer=outside ;;
  esac
}

# The layers a layer may include besides its own, into $allowed ("screens" stands for every screen).
allowed_for() {
  case "$1" in
    session | spectral_tables | scratch_folder) allowed="" ;;
    model) allowed="session" ;;
    appcore | careful_student) allowed="session model" ;;
    forms | admin) allowed="session model appcore" ;;
    screen:*) allowed="session model appcore forms" ;;
    program) allowed="session model appcore forms screens" ;;
    guide) allowed="session model appcore forms screens program" ;;
    bench) allowed="session model appcore forms screens program admin careful_student scratch_folder" ;;
    tests) allowed="*" ;;
    *) allowed="" ;;
  esac
}

# A path with its "." and ".." parts worked out, into $normal; one that climbs above the tree keeps
# its leading "..", so it lies outside every layer.
normalise() {
  local IFS=/ part
  local -a out=()
  set -f
  for part in $1; do
    case "$part" in
      '' | .) ;;
      ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != .. ]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  set +f
  normal="${out[*]}"
}

# The tree's own folders: an include <folder/...> of one of them is one of ours.
own_folders=" session model appcore app screens tools bench tests "

failures=0
fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

while IFS= read -r file; do
  layer_of "$file"
  own=$layer
  allowed_for "$own"
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[^>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      case "$own" in
        session | model) fail "$file:$number" "$own includes the Qt header <$header>; it is plain C++" ;;
        appcore) [[ $header == QtCore/* || $header != Qt*/* ]] ||
          fail "$file:$number" "appcore includes <$header>; it uses Qt Core alone" ;;
      esac
      continue
    fi
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
      included=${BASH_REMATCH[1]}
      normalise "$included"
      [[ $own_folders == *" ${normal%%/*} "* ]] || continue  # the system's and libraries' headers
    else
      [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
      included=${BASH_REMATCH[1]}
      # Beside the file first (generated tables, moc output, "./x.h", "../x.h"), else from the top.
      if [[ $included != */* || $included == ./* || $included == ../* || -e "$(dirname "$file")/$included" ]]; then
        normalise "$(dirname "$file")/$included"
      else
        normalise "$included"
      fi
    fi
    layer_of "$normal"
    [ "$layer" = "$own" ] && continue
    [ "$allowed" = "*" ] && continue
    target=$layer
    [[ $target == screen:* ]] && target=screens
    [[ " $allowed " == *" $target "* ]] && continue
    fail "$file:$number" "$own may not include $included ($normal, $layer)"
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(for dir in session model appcore app screens tools bench tests; do
  [ -d "$dir" ] && find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \)
done | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the layers (see docs/architecture.md)" >&2
  exit 1
fi
