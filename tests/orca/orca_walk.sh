#!/usr/bin/env bash
# The exercise walked by keys under the real screen reader: Orca 43 over AT-SPI, on a virtual display with
# a session bus of its own, speech going to speech-dispatcher's silent dummy module. Every check reads the
# lines Orca logs as spoken ("SPEECH OUTPUT: ...") after the key that should cause them.
#   orca_walk.sh VISTREL VISTREL_ADMIN [TRANSCRIPT]
# A failed check says which promise (1 to 5) it breaks and the walk goes on; the exit status is 1 when any
# check failed, and also when Orca, the display or the bus cannot be started (never a skip).
set -uo pipefail

vistrel=${1:?usage: orca_walk.sh VISTREL VISTREL_ADMIN [TRANSCRIPT]}
admin=${2:?usage: orca_walk.sh VISTREL VISTREL_ADMIN [TRANSCRIPT]}
transcript=${3:-}

die() {
  echo "orca_walk: $*" >&2
  exit 1
}

if [ "${ORCA_WALK_INSIDE:-}" != 1 ]; then
  # ORCA_WALK_KEEP=DIR keeps Orca's whole debug log and the program's output there.
  for tool in orca Xvfb dbus-run-session xdotool speech-dispatcher; do
    command -v "$tool" >/dev/null || die "$tool is not installed (tools/deps.sh installs it)"
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/orca-walk.XXXXXX") || die "no scratch folder"
  trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
        [ -z "${ORCA_WALK_KEEP:-}" ] || cp "$work"/*.log "$work"/*.out "$ORCA_WALK_KEEP"/ 2>/dev/null; rm -rf "$work"' EXIT
  # A display of its own: the first free number from 271 on (two runs never share one).
  xvfb_pid=
  for display in $(seq "${ORCA_WALK_FIRST_DISPLAY:-271}" "$(( ${ORCA_WALK_FIRST_DISPLAY:-271} + 40 ))"); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$display" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ]; then
      break
    fi
    xvfb_pid=
  done
  [ -n "$xvfb_pid" ] || die "Xvfb could not start a display: $(tail -3 "$work/xvfb.log")"
  export DISPLAY=":$display" ORCA_WALK_INSIDE=1 ORCA_WALK_DIR="$work"
  # The bus's own chatter goes to a file; the walk's messages to the terminal.
  dbus-run-session -- "$0" "$@" 3>&2 2>"$work/bus.log"
  exit $?
fi

# --- Inside the session bus -------------------------------------------------------------------------
work=$ORCA_WALK_DIR
exec 2>&3 3>&-
mkdir -p "$work"/{config,data,cache,runtime,class}
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime VISTREL_CONFIG_DIR=$work/config
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_A11Y=atspi
unset QT_ACCESSIBILITY_DISABLED

# Speech to the dummy module, which makes no sound.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
# Orca's own settings: its defaults, without the echo of every key (the checks read what the program says).
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"enableKeyEcho": false, "activeProfile": ["Default", "default"],
             "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF

log=$work/orca.log
: >"$log"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  if [ -n "$transcript" ]; then
    grep -aE "SPEECH OUTPUT" "$log" | sed -E 's/^[0-9:.]+ - SPEECH OUTPUT: //' >"$transcript" 2>/dev/null
  fi
}
trap cleanup EXIT

# Speech-dispatcher in the foreground of this walk (Orca finds it by its socket), so it ends with it.
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -L "$work" >"$work/speechd.out" 2>&1 &
speechd_pid=$!
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done
/usr/bin/python3 "$(dirname "$0")/orca_line_log.py" "$log" --user-prefs "$XDG_DATA_HOME/orca" >"$work/orca.out" 2>&1 &
pids=($! "$speechd_pid")

# The lines Orca has spoken, one a line, as "'text'" (a text of several lines joined by spaces).
spoken() {
  awk '
    function done(r) { sub(/ ?[{][^{}]*[}]$/, "", r); print r }
    /SPEECH OUTPUT: \x27/ {
      r = $0; sub(/^.*SPEECH OUTPUT: /, "", r)
      if (r ~ /\x27 ?[{][^{}]*[}]$/) done(r); else open = 1
      next
    }
    open { r = r " " $0; if ($0 ~ /\x27 ?[{][^{}]*[}]$/) { done(r); open = 0 } }
  ' "$log"
}
count() { spoken | wc -l; }

mark=0
logmark=0
failures=()
checks=0
declare -A failed_items=()

# Waits (at most $2 seconds) for a line spoken since the mark that matches the extended regex $1; with a
# third argument the mark moves past it. Returns 1 when none came.
heard() {
  local pattern=$1 limit=${2:-6} advance=${3:-} deadline line
  deadline=$(( $(date +%s%N) + limit * 1000000000 ))
  while :; do
    line=$(spoken | tail -n +$((mark + 1)) | grep -naE -m1 -- "$pattern")
    if [ -n "$line" ]; then
      [ -z "$advance" ] || mark=$((mark + ${line%%:*}))
      return 0
    fi
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    kill -0 "${pids[0]}" 2>/dev/null || die "Orca ended during the walk: $(tail -5 "$work/orca.out")"
    sleep 0.05
  done
}

# A failed check of promise $1 that $2 names; the lines spoken since the mark follow ($3 says why).
fail() {
  echo "FAIL [$1] $2: $3"
  spoken | tail -n +$((mark + 1)) | head -20 | sed 's/^/       /'
  failures+=("[$1] $2")
  failed_items[$1]=1
}

# A check of promise $1 (1 to 5): $2 says what the student should hear, $3 is the pattern it is heard by.
expect() {
  local item=$1 what=$2 pattern=$3 limit=${4:-6}
  checks=$((checks + 1))
  if heard "$pattern" "$limit"; then
    echo "ok   [$item] $what"
  else
    fail "$item" "$what" "nothing spoken matched /$pattern/; heard:"
  fi
}

# What was spoken since the mark, its lines joined by " | ", must not match $3.
expect_not() {
  local item=$1 what=$2 pattern=$3 text
  checks=$((checks + 1))
  sleep 0.3
  text=$(spoken | tail -n +$((mark + 1)) | paste -sd'|' | sed 's/|/ | /g')
  if grep -qaE -- "$pattern" <<<"$text"; then
    fail "$item" "$what" "heard /$pattern/ in:"
  else
    echo "ok   [$item] $what"
  fi
}

# Keys as the student presses them (xdotool key names, "type:TEXT" types TEXT); the mark moves to now.
keys() {
  mark=$(count)
  logmark=$(wc -l <"$log")
  local k
  for k in "$@"; do
    case "$k" in
      type:*) xdotool type --delay 40 -- "${k#type:}" ;;
      *) xdotool key --delay 30 -- "$k" ;;
    esac
  done
}

# Waits until Orca has said nothing new for a fifth of a second (at most 2 s): what a key caused is said.
settle() {
  local before now i
  before=$(count)
  for ((i = 0; i < 10; i++)); do
    sleep 0.2
    now=$(count)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}

# Tab (or $3, e.g. shift+Tab) until Orca says something matching $1, at most $2 presses; the walk's way of
# finding a control by what it is heard as. Not found, the walk ends, unless $4 names the promise (1 to 5)
# a control that cannot be reached breaks: then that is a failed check and the walk goes on.
tab_to() {
  local pattern=$1 limit=${2:-30} key=${3:-Tab} item=${4:-} i pressed
  for ((i = 0; i < limit; i++)); do
    keys "$key"
    pressed=$mark
    heard "." 3 || continue
    settle
    if spoken | tail -n +$((pressed + 1)) | grep -qaE -- "$pattern"; then
      mark=$pressed  # what this stop said stays there for the checks that follow
      return 0
    fi
  done
  if [ -n "$item" ]; then
    checks=$((checks + 1))
    fail "$item" "no control is heard as /$pattern/" "Tab does not reach it"
    return 1
  fi
  echo "walk: no control heard as /$pattern/ after $limit presses of $key; last heard:" >&2
  spoken | tail -8 >&2
  exit 1
}

# A check of promise $1: what matches $3 is said exactly once after the last key.
expect_once() {
  local item=$1 what=$2 pattern=$3 n
  checks=$((checks + 1))
  heard "$pattern" 6
  settle
  n=$(spoken | tail -n +$((mark + 1)) | grep -caE -- "$pattern")
  if [ "$n" = 1 ]; then
    echo "ok   [$item] $what"
  else
    fail "$item" "$what" "said $n times, not once:"
  fi
}

# Waits for the named window of the program and gives it the keyboard (there is no window manager).
window() {
  local title=$1 id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || die "no window '$title' appeared"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
}

heard "Screen reader on" 30 || die "Orca did not start (its output: $(tail -5 "$work/orca.out"))"

"$admin" -C "$work/class" init >/dev/null || die "vistrel-admin init failed"
echo Secret7 | "$admin" -C "$work/class" generate --reference kim01 --name "Kim Lee" --anthracene 20 >/dev/null ||
  die "vistrel-admin generate failed"
"$vistrel" -C "$work/class" >"$work/vistrel.out" 2>&1 &
pids+=($!)
start=$(date +%s)

# --- Login -----------------------------------------------------------------------------------------
mark=$(count)
window "Session Control"
heard "Session Control" 20 || die "Orca never heard the Session Control screen: $(spoken | tail -5)"
keys type:kim01 Tab type:Secret7
tab_to "ADVICE FOR DEMO" 12 Tab 5
expect 5 "the advice panel is read" "leave the \"?Password\"? blank"
tab_to "Student Login"
keys space
expect 5 "the student's name at login" "Kim Lee"
expect 2 "the compound list says its choice on focus" "Acenaphthene"
keys Down
expect 2 "the compound list says the new choice at Down" "Anthracene"
sleep 1
checks=$((checks + 1))
if tail -n +"$logmark" "$log" | grep -qa "Pruning event queue"; then
  fail 2 "one choice does not flood the bus" "Orca pruned its event queue"
else
  echo "ok   [2] one choice does not flood the bus"
fi
tab_to "prepare a stock solution of Anthracene"
expect 5 "the step's Go says whether it is done" "Not done yet"
keys Return
window "Solutions Preparation"

# --- A stock -----------------------------------------------------------------------------------------
expect 2 "the flask list says its choice on focus" "None"
keys Down Down Down
expect 2 "the flask list says each choice at Down" "5 ml"
expect 2 "the flask list says each choice at Down" "10 ml"
expect 2 "the flask list says each choice at Down" "25 ml"
tab_to "use this flask for the stock"
keys space
expect 1 "Add solute is offered" "Add solute"
keys space
tab_to "Speed of adding"
keys End Left Left Left Left Left  # the middle of the scale
sleep 1.5  # the student lets the balance run
tab_to "Stop adding solute" 10 shift+Tab
keys space
expect_once 1 "the weight when adding solute stops, once" "^'(notification )?[0-9]+\.[0-9]{2} mg"
keys Tab
expect 1 "the weight at its OK" "OK.*[0-9]+\.[0-9]{2} mg|[0-9]+\.[0-9]{2} mg.*OK"
keys space
expect 1 "on to the solvent" "Add solvent"
keys space
tab_to "Speed of adding"
keys End
sleep 2  # the flask fills at full speed
tab_to "Stop filling the stock flask" 10 shift+Tab
keys space
expect 1 "the fill when filling stops, against the mark" "[0-9]+\.[0-9]+ ml, (just |well )?(below|above|on) the mark"
keys Tab
expect 1 "the fill at its OK" "[0-9]+\.[0-9]+ ml, (just |well )?(below|above|on) the mark"
keys space
tab_to "flask with [0-9.]+ mg of solute, filled to [0-9.]+ ml" 12 Tab 1
tab_to "Save and Return"
keys space
window "Session Control"
tab_to "View: view the stock solution of Anthracene"
expect 5 "the step's done state after the stock" "Anthracene\. Done\."

# --- A dilution --------------------------------------------------------------------------------------
tab_to "prepare dilution 01 of Anthracene"
keys Return
window "Solutions Preparation"
expect 2 "the dilution's flask list on focus" "None"
keys Down Down
expect 2 "the dilution's flask list at Down" "10 ml"
tab_to "use this flask for the dilution"
keys space
expect 2 "the pipette list is reached and says its choice" "None"
keys Down Down Down Down
expect 2 "the pipette list says each choice at Down" "100 .l"
tab_to "use this pipette"
keys space
keys space
tab_to "Speed of adding"
keys End
sleep 1
tab_to "Stop filling the dilution flask" 10 shift+Tab
keys space
expect 1 "the dilution's fill when filling stops" "[0-9]+\.[0-9]+ ml, (just |well )?(below|above|on) the mark"
keys Tab space
tab_to "Save and Return"
keys space
window "Session Control"

# --- The reference and a scan -----------------------------------------------------------------------
tab_to "measure the spectrum of dilution 01 of Anthracene"
keys Return
window "Measurement"
tab_to "These buttons allow you to place a cuvette" 14 Tab 5
tab_to "Ultraviolet lamp"
if spoken | tail -3 | grep -qaE "not checked"; then keys space; fi
tab_to "Visible lamp"
if spoken | tail -3 | grep -qaE "not checked"; then keys space; fi
tab_to "Load Reference|reference cuvette"
keys space
keys space  # Wavelength Scan
expect 5 "the scan range edit is read whole" "^'200 selected\.'$"
keys ctrl+a type:280 Tab ctrl+a type:500 Tab
tab_to "Fast"
expect_not 5 "a round button's group is not said again after it" "radio button.*\| 'Scan Speed"
tab_to "^'Scan push button"
keys space
expect_once 3 "the scan's start, once" "Scanning 280 to 500 nm, Fast"
expect 3 "the button's new caption under the focus" "Stop"
expect 3 "the scan's end" "Scan finished"
expect 3 "the button's caption after the scan" "Clear"
tab_to "Save"
keys space

# A scan stopped: heard as stopped.
keys space  # Load Sample
keys space  # Wavelength Scan
tab_to "Fast"
keys Right; settle; keys Right
expect 5 "a round button says its choice" "Slow"
tab_to "^'Scan push button"
keys space
expect 3 "a slow scan's start" "Scanning 280 to 500 nm, Slow"
expect 3 "what Stop will do, said with the new caption" "stopped scan cannot be saved"
keys space
expect 3 "a stop" "Scan stopped"
keys space
expect 3 "Clear clears" "Spectrum cleared"
tab_to "Slow"
keys Left; settle; keys Left; settle
tab_to "^'Scan push button"
keys space
expect 3 "the sample's scan ends" "Scan finished" 20

# --- The cursor at the band maximum -------------------------------------------------------------------
tab_to "Spectrum plot|plot"
expect 4 "the plot's summary names a band above the toluene cut-off" "highest absorbance [0-9.]+ at [0-9.]+ nm"
summary=$(spoken | grep -aoE "highest absorbance [0-9.]+ at [0-9.]+ nm" | tail -1)
peak_nm=$(sed -E 's/.* at ([0-9.]+) nm/\1/' <<<"$summary")
peak_a=$(sed -E 's/highest absorbance ([0-9.]+) at.*/\1/' <<<"$summary")
checks=$((checks + 1))
if [ -n "$peak_nm" ] && awk -v p="$peak_nm" 'BEGIN { exit !(p >= 285) }'; then
  echo "ok   [4] the band it names lies where the reference lets light through ($peak_nm nm)"
else
  fail 4 "the band the summary names lies where the reference lets light through" "it names '${peak_nm:-nothing}' nm"
fi
keys End
expect 4 "the cursor says wavelength and absorbance" "^'500\.0 nm, absorbance [0-9]\.[0-9]+'$"
keys Home
expect 4 "the cursor says wavelength and absorbance" "^'280\.0 nm, absorbance [0-9]\.[0-9]+'$"
keys KP_Enter  # Orca's Where Am I
settle
expect_not 4 "Where Am I on the plot says no percentage" "percent"
if [ -n "$peak_nm" ]; then
  steps=$(awk -v p="$peak_nm" 'BEGIN { printf "%d", (p - 280) * 2 + 0.5 }')
  for ((i = 0; i < steps / 20; i++)); do keys Page_Up; heard "nm, absorbance" 3; done
  for ((i = 0; i < steps % 20; i++)); do keys Right; heard "nm, absorbance" 3; done
  # The reading there is the summary's highest absorbance. The summary rounds it to three decimals and the
  # cursor to four, so the two texts may differ by half a step of each (0.4505 beside 0.450).
  checks=$((checks + 1))
  at_peak=$(spoken | tail -n +$((mark + 1)) | grep -aoE "^'${peak_nm} nm, absorbance [0-9.]+" | tail -1)
  if [ -n "$at_peak" ] && awk -v a="${at_peak##* }" -v b="$peak_a" 'BEGIN { d = a - b; exit !(d <= 0.00055 && d >= -0.00055) }'; then
    echo "ok   [4] the cursor at the band maximum: ${at_peak#\'}"
  else
    fail 4 "the cursor at the band maximum" "not heard as ${peak_nm} nm, absorbance ${peak_a}"
  fi
fi
# In Transmittance mode the cursor says the transmittance.
keys Tab
heard "Absorbance" 4
keys Right
settle
keys shift+Tab
expect 4 "the plot in Transmittance mode says the transmittance" "transmittance [0-9]\.[0-9]{4}"
keys Left
expect 4 "the cursor in Transmittance mode" "^'[0-9.]+ nm, transmittance [0-9]\.[0-9]{4}'$"
keys Tab Left
settle
tab_to "Save the measurement"
keys space
window "Session Control"

# --- The Unknown --------------------------------------------------------------------------------------
tab_to "Sample Anthracene|Step 1 - Select the sample" 30
keys Down
expect 2 "the compound list at Down again" "Perylene"
keys Down
expect 2 "the compound list at Down again" "Unknown"
tab_to "measure the spectrum of the Unknown"
keys Return
window "Measurement"
keys space  # Load Sample
expect 5 "the question about the missing reference is heard" "[Rr]eference not measured"
tab_to "Yes push button" 4
keys space
keys space  # Wavelength Scan
tab_to "^'Scan push button"
keys space
expect 3 "the Unknown's scan ends" "Scan finished" 20
tab_to "Save the measurement"
keys space
window "Session Control"

# --- The export ---------------------------------------------------------------------------------------
tab_to "^'Export"
keys Return
window "Kavlo - Vistrel - Export"
expect 5 "the export screen comes up" "Export"
keys space  # Select all
tab_to "^'Export"
keys space
window "Save As"
heard "File name" 10
keys ctrl+a "type:$work/kim01.csv" Return
for _ in $(seq 50); do [ -s "$work/kim01.csv" ] && break; sleep 0.1; done
[ -s "$work/kim01.csv" ] || die "the report was not written"

# --- Analysis -----------------------------------------------------------------------------------------
window "Kavlo - Vistrel - Export"
tab_to "Analyse|Compare the ticked"
keys space
window "Analysis"
expect 4 "the Analysis plot says every ticked spectrum's reading" "Anthracene 01 .*Unknown"
tab_to "table" 10
expect 5 "a table says its current cell on entry" "^'Unknown\.?'"
keys Down
expect 5 "the arrow moves to a cell that is said" "^'Anthracene 01\.?'"
keys Right
expect 1 "the concentration where the screen shows it (the dilution's row)" "µmol/L column header [0-9]+\.[0-9]{2}"

echo "walk took $(( $(date +%s) - start )) s; $checks checks, ${#failures[@]} failed"
if [ ${#failures[@]} -gt 0 ]; then
  echo "failed promises: ${!failed_items[*]}"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
exit 0
