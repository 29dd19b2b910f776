#!/usr/bin/env bash
# End-to-end run of the PFDs and standby instruments in Plandor, in a private Xvfb display under
# records of its own: once the record exists the feeder writes the climb state and flashes the
# displays, a click starts the frames, and past frame 20 the captain PFD shows its sky inside area
# 0 and the airspeed needle its white pixels within the needle's reach in area 10; with Right held
# until areas 9 to 11 are in view, the standby ball shows its sky and the altimeter its needle.
#
#   PfdEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# Pixels of a colour (ImageMagick's #RRGGBB) in a picture file.
count_of() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }
# Pixels of a colour within a rectangle of the picture as it is on the screen now.
shows() {
  local shot=$E2E_WORK/shot.png part=$E2E_WORK/part.png n
  e2e_screenshot "$shot" && e2e_crop_shot "$shot" "$1" "$2" "$3" "$4" "$part" || return 1
  n=$(count_of "$part" "$5") || return 1
  [ "$n" -ge "$6" ]
}

e2e_start Plandor
e2e_wait_for 30 e2e_field_is 2 AttachCount || e2e_fail "the record did not come up"
"$E2E_BUILD/tools/displayfeed" Climb >> "$E2E_WORK/feed.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
e2e_start_frames || e2e_fail "the frames did not start"
e2e_wait_for 10 e2e_frames_at_least 21 || e2e_fail "no frame 21"
e2e_view || e2e_fail "no view"
[ "$E2E_VIEW_X" = 0 ] && [ "$E2E_VIEW_Y" = 1600 ] || e2e_fail "start view $E2E_VIEW_X $E2E_VIEW_Y"

# The captain PFD's sky (0xC97636), and the airspeed needle within its reach (21 pixels).
e2e_wait_for 10 shows 17 1807 370 370 '#3676C9' 5000 || e2e_fail "no sky in the captain PFD"
e2e_wait_for 10 shows $((836 + 39 - 20)) $((1820 + 39 - 20)) 40 40 '#FFFFFF' 5 || e2e_fail "no airspeed needle"

# Areas 9 to 11 (x 836 to 1136) wholly in view.
e2e_hold_key Right 160 || e2e_fail "holding Right"
[ "$E2E_VIEW_X" -ge 160 ] && [ "$E2E_VIEW_X" -le 930 ] || e2e_fail "view at $E2E_VIEW_X"
e2e_wait_for 10 shows $((936 + 37 + 10)) $((1900 + 37 + 10)) 50 50 '#3676C9' 200 || e2e_fail "no sky in the standby ball"
e2e_wait_for 10 shows $((965 + 39 - 20)) $((1822 + 39 - 20)) 40 40 '#FFFFFF' 5 || e2e_fail "no altimeter needle"

e2e_stop || e2e_fail "Plandor did not stop"
e2e_pass
