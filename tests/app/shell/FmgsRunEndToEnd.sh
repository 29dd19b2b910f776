#!/usr/bin/env bash
# The flight-management computer beside the running Plandor: the feeder writes the preflight host
# inputs, fmgsrun attaches and steps the computer, the captain's MCDU shows its first page (the
# screen copy the A320 panels read: the aircraft identification page), a click on the panel's INIT key brings up INIT A, and SIGTERM
# ends fmgsrun cleanly with the attach counter back where it was.
#
#   FmgsRunEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../../e2e/e2e.sh"
e2e_init "$@"

# The captain's screen copy (McduScreenCopy[0]) and the INIT key of its panel (picture point).
copy=126728
init_x=945 init_y=2816

# The 24 title characters of the screen copy (character bytes of the cells from byte 16).
title() {
  local i code text=
  for ((i = 0; i < 24; i++)); do
    code=$(e2e_field --at $((copy + 16 + 2 * i)) u8) || return 1
    if [ "$code" -ge 32 ] 2> /dev/null && [ "$code" -lt 127 ]; then
      printf -v ch "\\$(printf '%03o' "$code")"
      text+=$ch
    else
      text+=" "
    fi
  done
  echo "$text"
}
title_has() { title | grep -q -- "$1"; }

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_banner_gone || e2e_fail "the start-up banner stays attached"
attached=$(e2e_field AttachCount)

"$E2E_BUILD/tools/displayfeed" --once --fmgs FmgsPreflight >> "$E2E_LOG" 2>&1 || e2e_fail "the feeder failed"
(cd "$E2E_RUN" && exec "$E2E_BUILD/tools/fmgsrun" >> "$E2E_LOG" 2>&1) &
runner=$!
E2E_PIDS+=("$runner")
e2e_wait_for 20 title_has "A320" || e2e_fail "no first page in the screen copy: '$(title)'"
e2e_field_is $((attached + 1)) AttachCount || e2e_fail "fmgsrun is not attached: $(e2e_field AttachCount)"

e2e_bring_into_view Right Left 200 700 || e2e_fail "cannot scroll onto the MCDU"
e2e_bring_into_view Down Up 2300 2500 || e2e_fail "cannot scroll onto the MCDU"
e2e_click_at "$init_x" "$init_y" || e2e_fail "cannot click the INIT key"
e2e_wait_for 10 title_has "INIT" || e2e_fail "INIT A is not shown: '$(title)'"

e2e_stop "$runner" || e2e_fail "fmgsrun did not end cleanly"
e2e_field_is "$attached" AttachCount || e2e_fail "the attach counter is $(e2e_field AttachCount), not $attached"
e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
