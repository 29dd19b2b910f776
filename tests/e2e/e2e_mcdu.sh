# The captain's MCDU keyboard for the end-to-end tests, sourced after e2e.sh: clicks on its keys
# and typing into its scratch pad, each step once the panel has seen the one before.

# The captain's key record (McduKeysA320[0]): the panel's scratch pad from byte 12.
e2e_mcdu_keys=130824
# The captain's MCDU panel lies at picture point (765, 2584); its keys by their top-left corner
# in the panel (the panel's key tables), clicked 10 pixels in.
e2e_mcdu_panel_x=765 e2e_mcdu_panel_y=2584
declare -A e2e_mcdu_key=([E]="254 305" [G]="161 334" [L]="161 363" [F]="130 334" [P]="130 392" [/]="99 460"
  [A]="130 305" [5]="67 400" [L2]="14 91" [L5]="14 158" [R1]="278 70" [R6]="278 179" [FPLN]="47 251"
  [CLR]="254 450")

# The panel takes the pointer and the button as they stood at its last frame: on a slow machine a
# frame can take longer than the kit's rest, so the pointer and the press each wait for two frames.
e2e_two_frames() {
  local frame
  frame=$(e2e_field FrameCounter) && e2e_wait_for 5 e2e_frames_at_least $((frame + 2))
}

# e2e_mcdu_click KEY: a click on the key (a name of e2e_mcdu_key).
e2e_mcdu_click() {
  local x y
  read -r x y <<< "${e2e_mcdu_key[$1]}"
  e2e_move_to $((e2e_mcdu_panel_x + x + 10)) $((e2e_mcdu_panel_y + y + 8)) && e2e_two_frames &&
    xdotool mousedown 1 && e2e_two_frames && e2e_release
}

# The scratch pad of the key record.
e2e_mcdu_scratch_pad() { e2e_field --at $((e2e_mcdu_keys + 12)) text:25; }

# e2e_mcdu_type TEXT: types the text key by key, each key once the scratch pad of the key record
# shows the one before.
e2e_mcdu_type() {
  local i typed
  for ((i = 0; i < ${#1}; i++)); do
    typed="\"${1:0:i+1}\""
    e2e_mcdu_click "${1:i:1}" || return 1
    e2e_wait_for 5 e2e_field_is "$typed" --at $((e2e_mcdu_keys + 12)) text:25 ||
      { echo "the scratch pad reads $(e2e_mcdu_scratch_pad), not $typed"; return 1; }
  done
}

# The captain's screen copy (McduScreenCopy[0]) and its title row holding a text.
e2e_mcdu_copy=126728
e2e_mcdu_title_has() { e2e_mcdu_title "$e2e_mcdu_copy" | grep -q -- "$1"; }

# e2e_mcdu_enter_city_pair: the INIT key (picture point 945, 2816) brings INIT A, where the city
# pair EGLL/LFPG on R1 opens ROUTE SELECTION with the sample routes and R6 takes the first back to
# INIT A, which loads it from its flight-plan file. The whole panel must lie in view (y 2400 on).
e2e_mcdu_enter_city_pair() {
  local title
  e2e_click_at 945 2816 || { echo "cannot click the INIT key"; return 1; }
  e2e_wait_for 10 e2e_mcdu_title_has "INIT" || { echo "INIT A is not shown: '$(e2e_mcdu_title "$e2e_mcdu_copy")'"; return 1; }
  e2e_mcdu_type EGLL/LFPG || return 1
  e2e_mcdu_click R1 || { echo "cannot click R1"; return 1; }
  e2e_wait_for 10 e2e_mcdu_title_has "EGLL/LFPG" ||
    { echo "ROUTE SELECTION is not shown: '$(e2e_mcdu_title "$e2e_mcdu_copy")'"; return 1; }
  e2e_mcdu_click R6 || { echo "cannot click R6"; return 1; }
  e2e_wait_for 10 e2e_mcdu_title_has "INIT" ||
    { echo "INIT A is not shown again: '$(e2e_mcdu_title "$e2e_mcdu_copy")'"; return 1; }
}
