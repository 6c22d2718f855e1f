#!/usr/bin/env bash
# Checks every #include of our own sources against the layers (docs/architecture.md): a file may
# include headers of its own layer and of the layers below it, never of a layer above or beside it.
# session/ and model/ include no Qt header; appcore/ no Qt header beyond Qt Core.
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
    bench/*) layer=bench ;;
    tests/*) layer=tests ;;
    *) layer=outside ;;
  esac
}

# The layers a layer may include besides its own, into $allowed ("screens" stands for every screen).
allowed_for() {
  case "$1" in
    session | spectral_tables) allowed="" ;;
    model) allowed="session" ;;
    appcore | careful_student) allowed="session model" ;;
    forms | admin) allowed="session model appcore" ;;
    screen:*) allowed="session model appcore forms" ;;
    program) allowed="session model appcore forms screens" ;;
    guide) allowed="session model appcore forms screens program" ;;
    bench) allowed="session model appcore forms screens program admin careful_student" ;;
    tests) allowed="*" ;;
    *) allowed="" ;;
  esac
}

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
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    included=${BASH_REMATCH[1]}
    [[ $included == */* ]] || continue  # beside the file: generated tables, moc output
    layer_of "$included"
    [ "$layer" = "$own" ] && continue
    [ "$allowed" = "*" ] && continue
    target=$layer
    [[ $target == screen:* ]] && target=screens
    [[ " $allowed " == *" $target "* ]] && continue
    fail "$file:$number" "$own may not include $included ($layer)"
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(for dir in session model appcore app screens tools bench tests; do
  [ -d "$dir" ] && find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \)
done | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the layers (see docs/architecture.md)" >&2
  exit 1
fi
