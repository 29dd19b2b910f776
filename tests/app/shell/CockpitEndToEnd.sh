#!/usr/bin/env bash
# End-to-end run of the cockpit in Plandor on the default data, in a private Xvfb display of
# 1700 x 1400 under records of its own. The window is sized to 1600 x 1300, so the view's clamps
# lie at x 1144 and y 2660 and six views at the clamp ends (x 0 or 1144; y 0, the start 1600, or
# 2660) together show the whole picture. In each view every control of the table below is pressed:
# its output byte must take its value at once (the panel under the pointer takes the click), and
# after the release its value after release. Then the host writes every lamp byte of the lamp table
# at once and raises the refresh request, and in each view one screenshot shows every lamp's image
# (the start and right views' lamps with the view scrolled back up to between y 1000 and 1600).
#
# The table holds 21 of the 48 panels: both EFIS control panels, landing gear, EFIS switching, data
# screen, captain's MCDU, third RMP, ventilation, both flight-controls panels, cargo smoke, ADIRS,
# fuel, GPWS, recorder, electrical, air conditioning, calls, flap lever, thrust levers and TCAS;
# lamps of nine of them and the captain's glareshield.
#
# The points are the panel's place (cockpit layout) + the control's offset on its panel + half the
# control's bitmap; the bytes are absolute record offsets or record field names.
#
#   CockpitEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../../e2e/e2e.sh"
E2E_SCREEN="1700x1400x24"
e2e_init "$@"
bitmaps=$E2E_RUN/Bitmaps

# at PX PY OX OY IMAGE: the centre of a control of the image's size at offset (OX, OY) of the panel
# whose place starts at (PX, PY), as "x|y".
at() {
  local size w h
  size=$(identify -format "%w %h" "$bitmaps/$5") || e2e_fail "no image $5"
  read -r w h <<< "$size"
  echo "$(($1 + $3 + w / 2))|$(($2 + $4 + h / 2))"
}
# Controls: view, picture x|y, the byte (field name or "--at OFFSET TYPE"), value while pressed
# ("-" for a latching button, which changes on the release), value after the release ("toggle":
# the opposite of the value before the press), panel. Levers and knob zones are pressed at a point
# of their zone.
controls=(
  "start|$(at 641 1594 10 145 Buttons/Fd/OffIn.bmp)|--at 130437 u8|-|1|captain's EFIS control: FD"
  "start|1559|2144|LndGearLeverA320[0]|1|1|landing gear: lever, upper half (1544+15, 2119+25)"
  "start|1164|2640|--at 130580 u32|-|1|EFIS switching: knob 1, up-right zone (1114+50, 2630+10)"
  "start|956|2520|--at 130542 u8|1|0|data screen: right key"
  "start|784|2700|--at 130828 u32|3|0|captain's MCDU: LSK L3"
  "right|$(at 1536 1594 283 145 Buttons/Fd/OffIn.bmp)|--at 130473 u8|-|1|first officer's EFIS control: FD"
  "top-right|1640|70|--at 130242 u8|1|0|third RMP: VHF2 (1564+60+16, 0+60+10)"
  "top-right|$(at 1567 920 98 20 Buttons/FaultOvrdW/NoneOut.bmp)|--at 130208 u8|-|toggle|ventilation: button 2"
  "top-right|$(at 1567 563 42 35 Buttons/FaultOff/NoneOut.bmp)|--at 130091 u8|-|toggle|right flight controls: button 0"
  "top-right|$(at 1567 832 135 40 Buttons/CallBtn/NoneOut.bmp)|--at 130235 u8|1|0|cargo smoke: button 4"
  "top-left|$(at 613 405 94 36 Buttons/FaultOff/NoneOut.bmp)|--at 130088 u8|-|toggle|left flight controls: button 0"
  "top-left|653|367|AdiruButtonState[0]|-|toggle|ADIRS: ADR 1"
  "top-left|$(at 898 370 95 75 Buttons/FaultOff/NoneOut.bmp)|--at 130155 u8|-|toggle|fuel: button 0"
  "top-left|$(at 613 700 20 45 Buttons/FaultOff/NoneOut.bmp)|--at 130067 u8|-|toggle|GPWS: button 0"
  "top-left|$(at 613 800 162 30 Buttons/CallBtn/NoneOut.bmp)|--at 130099 u8|1|0|recorder: button 1"
  "top-left|$(at 898 500 270 20 Buttons/FaultOff/NoneOut.bmp)|--at 129955 u8|-|toggle|electrical: button 0"
  "top-left|$(at 898 712 45 107 Buttons/FaultOff/NoneOut.bmp)|--at 130175 u8|-|toggle|air conditioning: button 0"
  "top-left|$(at 613 975 182 35 Buttons/CallBtn/NoneOut.bmp)|--at 130112 u8|1|0|calls: button 1"
  "bottom-left|1559|3786|FlapPositionA320[4]|-|1|flap lever: FULL zone (1519+40, 3611+175)"
  "bottom-left|1245|2980|--at 131000 u32|-|5|thrust levers: left lever, take-off zone (1200+45, 2920+60)"
)
# Lamps: view, the bytes to write ("--at OFFSET TYPE VALUE" or "FIELD VALUE", several joined by
# ";"), picture x, y, image under Bitmaps, panel, and for a latching button its state byte: the
# "@" of the image's name is then "In" while the button is in, else "Out".
lamps=(
  "start|--at 129775 u8 1|651|1739|Buttons/Fd/OnIn.bmp|captain's EFIS control: FD lamp"
  "start|GlareShieldLampsCaptA320[2] 1|377|1670|Buttons/MasterWarn/TopOut.bmp|captain's glareshield: MASTER WARNING"
  "right|--at 129793 u8 1|1819|1739|Buttons/Fd/OnIn.bmp|first officer's EFIS control: FD lamp"
  "top-right|--at 129458 u8 1|1702|872|Buttons/CallBtn/OnOut.bmp|cargo smoke: button 4 lamp"
  "top-left|--at 129267 u8 1|707|441|Buttons/FaultOff/Top@.bmp|left flight controls: button 0 upper lamp|--at 130088 u8"
  "top-left|--at 129144 u8 1|1168|520|Buttons/FaultOff/Top@.bmp|electrical: button 0 upper lamp|--at 129955 u8"
  "top-left|--at 129409 u8 1|943|819|Buttons/FaultOff/Top@.bmp|air conditioning: button 0 upper lamp|--at 130175 u8"
  "bottom-left|--at 127097 u8 1;--at 126736 u32 1|780|2932|Lights/McduTopLeft/On.bmp|captain's MCDU: top-left lamp"
)

views=(start right top-right top-left bottom-left bottom-right)
# go_to VIEW: from the view before it in the list above.
go_to() {
  case $1 in
    start) [ "$E2E_VIEW_X $E2E_VIEW_Y" = "0 1600" ] ;;
    right) e2e_hold_key Right stop ;;
    top-right) e2e_hold_key Up stop ;;
    top-left) e2e_hold_key Left stop ;;
    bottom-left) e2e_hold_key Down stop ;;
    bottom-right) e2e_hold_key Right stop ;;
  esac
}
# The bottom clamp lies at 2660 or a few pixels below it (the picture area is 1297 high).
declare -A wanted_view=([start]="0 1600" [right]="1144 1600" [top-right]="1144 0" [top-left]="0 0"
                        [bottom-left]="0 266?" [bottom-right]="1144 266?")
arrive() {
  go_to "$1" || e2e_fail "cannot reach the $1 view"
  # shellcheck disable=SC2053
  [[ "$E2E_VIEW_X $E2E_VIEW_Y" == ${wanted_view[$1]} ]] || e2e_fail "the $1 view is at $E2E_VIEW_X $E2E_VIEW_Y"
}
# field_of SPEC: the byte's value.
field_of() { read -ra spec <<< "$1"; e2e_field "${spec[@]}"; }
field_is() { [ "$(field_of "$1")" = "$2" ]; }

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
xdotool windowsize "$E2E_WINDOW" 1600 1300 || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
e2e_view_size && [ "$E2E_VIEW_W $E2E_VIEW_H" = "1586 1297" ] || e2e_fail "the view is $E2E_VIEW_W x $E2E_VIEW_H"
# The TCAS key CLR answers 0 only on a powered transponder.
e2e_set --at 129727 u8 1 > /dev/null || e2e_fail "cannot switch the transponder on"

for view in "${views[@]}"; do
  arrive "$view"
  for entry in "${controls[@]}"; do
    IFS='|' read -r at x y byte pressed released name <<< "$entry"
    [ "$at" = "$view" ] || continue
    if [ "$released" = toggle ]; then
      released=$(( $(field_of "$byte") != 0 ? 0 : 1 ))
    fi
    e2e_press_at "$x" "$y" || e2e_fail "cannot press on $name"
    if [ "$pressed" != - ]; then
      e2e_wait_for 2 field_is "$byte" "$pressed" || { e2e_release; e2e_fail "$name: $byte is $(field_of "$byte") while pressed, not $pressed"; }
    fi
    e2e_release
    e2e_wait_for 2 field_is "$byte" "$released" || e2e_fail "$name: $byte is $(field_of "$byte") after the release, not $released"
    echo "pressed: $name"
  done
done
# Still at the bottom right: the TCAS keys CLR, 1 and 2 (26 x 28 at (146, 95), (86, 30), (116, 30)
# of the panel at (1530, 3465)) enter the squawk 12.
for key in "146 95" "86 30" "116 30"; do
  read -r kx ky <<< "$key"
  e2e_click_at $((1530 + kx + 13)) $((3465 + ky + 14)) || e2e_fail "cannot click the TCAS key at $kx $ky"
  sleep 0.3
done
e2e_wait_for 2 e2e_field_is 12 --at 131012 u32 || e2e_fail "the squawk is not 12 ($(e2e_field --at 131012 u32))"
echo "pressed: TCAS keys"
xdotool mousemove --window "$E2E_WINDOW" --sync 5 300

# Every lamp at once, then one refresh request.
for entry in "${lamps[@]}"; do
  IFS='|' read -r at writes x y image name <<< "$entry"
  IFS=';' read -ra each <<< "$writes"
  for write in "${each[@]}"; do
    read -ra spec <<< "$write"
    e2e_set "${spec[@]}" > /dev/null || e2e_fail "$name: cannot write $write"
  done
done
e2e_set PanelRefreshRequest 1 > /dev/null || e2e_fail "cannot raise the refresh request"

# lamps_show VIEW: one screenshot shows every lamp of the view; the first that does not is named.
lamps_show() {
  local entry at writes x y image name state size w h
  e2e_screenshot "$E2E_WORK/shot.png" || return 1
  for entry in "${lamps[@]}"; do
    IFS='|' read -r at writes x y image name state <<< "$entry"
    [ "$at" = "$1" ] || continue
    if [ -n "$state" ]; then
      [ "$(field_of "$state")" != 0 ] && image=${image/@/In} || image=${image/@/Out}
    fi
    size=$(identify -format "%w %h" "$bitmaps/$image") || return 1
    read -r w h <<< "$size"
    e2e_crop_shot "$E2E_WORK/shot.png" "$x" "$y" "$w" "$h" "$E2E_WORK/crop.png" &&
      e2e_compare "$E2E_WORK/crop.png" "$bitmaps/$image" || { failed_lamp="$name ($E2E_DIFFERENT pixels differ)"; return 1; }
  done
}
# From the bottom right, where the presses ended: the views in the order below.
lamp_views=("top-left|Left stop;Up stop" "top-right|Right stop" "right|Down 1000" "start|Left stop"
            "bottom-left|Down stop" "bottom-right|Right stop")
for entry in "${lamp_views[@]}"; do
  IFS='|' read -r view moves <<< "$entry"
  IFS=';' read -ra each <<< "$moves"
  for move in "${each[@]}"; do
    read -r key wanted <<< "$move"
    if [ "$wanted" = stop ]; then
      e2e_hold_key "$key" stop || e2e_fail "cannot reach the $view view"
    else
      e2e_bring_into_view "$key" Up "$wanted" $((wanted + 600)) || e2e_fail "cannot reach the $view view"
    fi
  done
  failed_lamp=
  e2e_wait_for 10 lamps_show "$view" || e2e_fail "in the $view view at $E2E_VIEW_X $E2E_VIEW_Y: $failed_lamp"
  echo "lamps shown: $view"
done

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
