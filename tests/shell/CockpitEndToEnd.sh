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
# The control table holds one control of each of the 48 panels, the lamp table one lamp, light or
# host value of each of the 43 panels with an input block.
#
# The points are the panel's place (cockpit layout) + the control's offset on its panel + half the
# control's bitmap; the bytes are absolute record offsets or record field names.
#
#   CockpitEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
E2E_SCREEN="1700x1400x24"
e2e_init "$@"
bitmaps=$E2E_RUN/Bitmaps

at() { e2e_control_centre "$@"; }
# Controls: view, picture x|y, the byte (field name or "--at OFFSET TYPE"), value while pressed
# ("-" for a latching button, which changes on the release), value after the release ("toggle":
# the opposite of the value before the press), panel, and "guarded" for a button under a guard,
# which a right click opens first. Switches, levers and knob zones are pressed at a point of their
# zone. No panel has a second control here: one per panel, 48 panels.
controls=(
  "start|$(at 641 1594 10 145 Buttons/Fd/OffIn.bmp)|--at 130437 u8|-|1|captain's EFIS control: FD"
  "start|1559|2144|LndGearLeverA320[0]|1|1|landing gear: lever, upper half (1544+15, 2119+25)"
  "start|1164|2640|--at 130580 u32|-|1|EFIS switching: knob 1, up-right zone (1114+50, 2630+10)"
  "start|956|2520|--at 130542 u8|1|0|data screen: right key"
  "start|784|2700|--at 130828 u32|3|0|captain's MCDU: LSK L3"
  "start|$(at 976 1595 240 110 Buttons/AutoP1/NoneOut.bmp)|--at 130361 u8|1|0|FCU: AP1"
  "start|$(at 0 1610 377 120 Buttons/MasterCaut/NoneOut.bmp)|--at 130497 u8|1|0|captain's glareshield: MASTER CAUTION"
  "start|$(at 813 1794 43 197 Buttons/DotsTrue/NoneOut.bmp)|--at 130512 u8|-|toggle|clock: button 0"
  "start|$(at 0 2205 25 60 Buttons/DuKnob/NoneOut.bmp)|--at 130528 u8|-|toggle|captain's EFIS/DMC switching: upper display knob"
  "right|$(at 1536 1594 283 145 Buttons/Fd/OffIn.bmp)|--at 130473 u8|-|1|first officer's EFIS control: FD"
  "right|$(at 1875 1597 240 60 Buttons/MasterWarn/NoneOut.bmp)|--at 130504 u8|1|0|first officer's glareshield: MASTER WARNING"
  "right|$(at 2320 2200 17 72 Buttons/DuKnob/NoneOut.bmp)|--at 130536 u8|-|toggle|first officer's EFIS/DMC switching: upper display knob"
  "right|$(at 1528 2586 14 112 Buttons/Lsk/NoneOut.bmp)|--at 130916 u32|3|0|first officer's MCDU: LSK L3"
  "top-right|1640|70|--at 130242 u8|1|0|third RMP: VHF2 (1564+60+16, 0+60+10)"
  "top-right|$(at 1567 920 98 20 Buttons/FaultOvrdW/NoneOut.bmp)|--at 130208 u8|-|toggle|ventilation: button 2"
  "top-right|$(at 1567 563 42 35 Buttons/FaultOff/NoneOut.bmp)|--at 130091 u8|-|toggle|right flight controls: button 0"
  "top-right|$(at 1567 832 135 40 Buttons/CallBtn/NoneOut.bmp)|--at 130235 u8|1|0|cargo smoke: button 4"
  "top-right|$(at 1567 663 30 34 Buttons/FaultOff/NoneOut.bmp)|--at 130215 u8|-|toggle|cargo heat: button 0"
  "top-right|$(at 1567 990 40 41 Buttons/DotsOnBlue/NoneOut.bmp)|--at 130151 u8|-|toggle|manual engine start: button 0 (35+5, 67-26)|guarded"
  "top-right|$(at 1562 153 61 8 Buttons/AcpCall/NoneOut.bmp)|--at 130320 u16|1|1|third ACP: transmission key 1"
  "top-left|$(at 613 405 94 36 Buttons/FaultOff/NoneOut.bmp)|--at 130088 u8|-|toggle|left flight controls: button 0"
  "top-left|653|367|AdiruButtonState[0]|-|toggle|ADIRS: ADR 1"
  "top-left|$(at 898 370 95 75 Buttons/FaultOff/NoneOut.bmp)|--at 130155 u8|-|toggle|fuel: button 0"
  "top-left|$(at 613 700 20 45 Buttons/FaultOff/NoneOut.bmp)|--at 130067 u8|-|toggle|GPWS: button 0"
  "top-left|$(at 613 800 162 30 Buttons/CallBtn/NoneOut.bmp)|--at 130099 u8|1|0|recorder: button 1"
  "top-left|$(at 898 500 270 20 Buttons/FaultOff/NoneOut.bmp)|--at 129955 u8|-|toggle|electrical: button 0"
  "top-left|$(at 898 712 45 107 Buttons/FaultOff/NoneOut.bmp)|--at 130175 u8|-|toggle|air conditioning: button 0"
  "top-left|$(at 613 975 182 35 Buttons/CallBtn/NoneOut.bmp)|--at 130112 u8|1|0|calls: button 1"
  "top-left|$(at 898 1077 308 46 Buttons/FaultOnR/NoneOut.bmp)|--at 130031 u8|-|toggle|light switches: button 0"
  "top-left|$(at 898 229 585 82 Buttons/FaultOn/NoneOut.bmp)|--at 130170 u8|1|0|hydraulics: button 4"
  "top-left|$(at 898 97 40 88 Buttons/FireTestPb/NoneOut.bmp)|--at 130126 u8|1|0|fire: test button 8"
  "top-left|$(at 613 580 100 65 Buttons/SmokeOff/NoneOut.bmp)|--at 130081 u8|-|toggle|emergency power: button 0"
  "top-left|$(at 613 870 225 45 Buttons/DotsOff/NoneOut.bmp)|--at 130107 u8|-|toggle|oxygen: button 3"
  "top-left|$(at 898 950 35 45 Buttons/FaultOnBlue/NoneOut.bmp)|--at 130135 u8|-|toggle|anti-ice: button 0"
  "top-left|$(at 613 508 153 30 Buttons/CallBtn/NoneOut.bmp)|--at 130077 u8|1|0|evacuation: horn button (under place 26: taken on its turn)"
  "bottom-left|1570|3786|FlapPositionA320[4]|-|1|flap lever: FULL zone (1530+40, 3611+175)"
  "bottom-left|1245|2980|--at 131000 u32|-|5|thrust levers: left lever, take-off zone (1200+45, 2920+60)"
  "bottom-left|$(at 1079 2711 231 108 Buttons/EcamRcl/NoneOut.bmp)|--at 130605 u8|1|0|ECAM control: RCL"
  "bottom-left|1209|3432|--at 130568 u8|1|1|engine start: master 1, upper half (1079+110+20, 3377+35+20)"
  "bottom-left|1009|3778|--at 130616 u32|5|5|speed brake: FULL zone (809+160+40, 3577+25+176)"
  "bottom-left|1183|3810|--at 130555 u8|0|0|parking brake: handle, upper half (1133+10+40, 3780+15+15)"
  "bottom-left|1155|2959|--at 130623 u8|1|0|pitch trim: left wheel, upper zone (1080+45+30, 2860+74+25)"
  "bottom-left|$(at 765 3075 60 60 Buttons/Vhf2/NoneOut.bmp)|--at 130642 u8|1|0|captain's RMP: VHF2"
  "bottom-left|$(at 765 3228 61 8 Buttons/AcpCall/NoneOut.bmp)|--at 130800 u16|1|1|captain's ACP: transmission key 1"
  "bottom-left|$(at 1133 3694 245 25 Buttons/ResetButton/NoneOut.bmp)|--at 130634 u8|1|0|rudder trim: reset button"
  "bottom-right|$(at 1533 3075 20 60 Buttons/Vhf1/NoneOut.bmp)|--at 130721 u8|1|0|first officer's RMP: VHF1"
  "bottom-right|$(at 1533 3228 61 8 Buttons/AcpCall/NoneOut.bmp)|--at 130814 u16|1|1|first officer's ACP: transmission key 1"
  "bottom-right|$(at 1530 3465 86 30 Buttons/Atc1/NoneOut.bmp)|--at 131012 u32|1|1|TCAS: key 1, the first digit of the squawk"
)
# Lamps: view, the bytes to write ("--at OFFSET TYPE VALUE" or "FIELD VALUE", several joined by
# ";"), picture x, y, image under Bitmaps, panel, and for a latching button its state byte: the
# "@" of the image's name is then "In" while the button is in, else "Out". One per panel with an
# input block (43: EFIS switching, the data screen and the flap, speed brake and parking brake
# levers have none); a host value (a lever angle, the trim position) where the panel draws one.
lamps=(
  "start|--at 129775 u8 1|651|1739|Buttons/Fd/OnIn.bmp|captain's EFIS control: FD lamp"
  "start|GlareShieldLampsCaptA320[2] 1|377|1670|Buttons/MasterWarn/TopOut.bmp|captain's glareshield: MASTER WARNING"
  "start|--at 129924 u8 1|1216|1705|Buttons/AutoP1/OnOut.bmp|FCU: AP1 lamp"
  "start|--at 129829 u8 1|856|1934|Buttons/DotsOnGreen/Bot@.bmp|clock: button 1 lower lamp|--at 130511 u8"
  "start|--at 129940 u8 1|150|2210|Buttons/GpwsGs/TopOut.bmp|captain's EFIS/DMC switching: G/S upper lamp"
  "right|--at 129793 u8 1|1819|1739|Buttons/Fd/OnIn.bmp|first officer's EFIS control: FD lamp"
  "right|--at 129816 u8 1|2115|1657|Buttons/MasterWarn/TopOut.bmp|first officer's glareshield: MASTER WARNING"
  "right|--at 129942 u8 1|2332|2208|Buttons/GpwsGs/TopOut.bmp|first officer's EFIS/DMC switching: G/S upper lamp"
  "right|--at 129742 u8 1|1574|2129|Lights/UpDown/On.bmp|landing gear: gear light"
  "top-right|--at 129458 u8 1|1702|872|Buttons/CallBtn/OnOut.bmp|cargo smoke: button 4 lamp"
  "top-right|--at 129426 u8 1|1605|940|Buttons/FaultOvrdW/Top@.bmp|ventilation: button 1 upper lamp|--at 130207 u8"
  "top-right|--at 129276 u8 1|1609|598|Buttons/FaultOff/Top@.bmp|right flight controls: button 0 upper lamp|--at 130091 u8"
  "top-right|--at 129437 u8 1;--at 129439 u8 1|1597|697|Buttons/FaultOff/Top@.bmp|cargo heat: forward section fitted, button 0 upper lamp|--at 130215 u8"
  "top-right|--at 129358 u8 0|1722|995|Lights/N1Mode/Off.bmp|manual engine start: N1 mode light dark without the four-engine flag"
  "top-right|--at 129520 u8 1;--at 129521 u8 1|1669|84|Buttons/RmpSel/OnOut.bmp|third RMP: SEL lamp (SEL condition and power)"
  "top-right|--at 129532 u8 1|1810|161|Buttons/AcpAtt/TopOut.bmp|third ACP: every key's upper lamp"
  "top-left|--at 129267 u8 1|707|441|Buttons/FaultOff/Top@.bmp|left flight controls: button 0 upper lamp|--at 130088 u8"
  "top-left|--at 129144 u8 1|1168|520|Buttons/FaultOff/Top@.bmp|electrical: button 0 upper lamp|--at 129955 u8"
  "top-left|--at 129409 u8 1|943|819|Buttons/FaultOff/Top@.bmp|air conditioning: button 0 upper lamp|--at 130175 u8"
  "top-left|--at 129189 u8 1|647|213|Lights/AdruOnBat/On.bmp|ADIRS: ON BAT light"
  "top-left|--at 129372 u8 1|993|445|Buttons/FaultOff/Top@.bmp|fuel: button 0 upper lamp|--at 130155 u8"
  "top-left|--at 129238 u8 1|633|745|Buttons/FaultOff/Top@.bmp|GPWS: button 0 upper lamp|--at 130067 u8"
  "top-left|--at 129287 u8 1|700|825|Buttons/DotsOnBlue/Top@.bmp|recorder: button 0 upper lamp|--at 130098 u8"
  "top-left|--at 129315 u8 1|795|1010|Buttons/CallBtn/OnOut.bmp|calls: lamp test on button 1"
  "top-left|--at 129229 u8 1|1206|1123|Buttons/FaultOnR/Top@.bmp|light switches: button 0 upper lamp|--at 130031 u8"
  "top-left|--at 129396 u8 1|1017|327|Buttons/FaultOff/Top@.bmp|hydraulics: button 0 upper lamp|--at 130166 u8"
  "top-left|--at 129324 u8 1|935|129|Buttons/Squib/Top@.bmp|fire: button 3 upper lamp|--at 130121 u8"
  "top-left|--at 129262 u8 1|773|645|Buttons/FaultRed/Top@.bmp|emergency power: button 3 upper lamp|--at 130084 u8"
  "top-left|--at 129300 u8 1|768|915|Buttons/SysOnDots/TopIn.bmp|oxygen: button 2 upper lamp (always in)"
  "top-left|--at 129345 u8 1|1056|995|Buttons/FaultOnBlue/Top@.bmp|anti-ice: button 1 upper lamp|--at 130136 u8"
  "top-left|--at 129253 u8 1|766|538|Buttons/CallBtn/OnOut.bmp|evacuation: lamp test on the horn button"
  "bottom-left|--at 127097 u8 1;--at 126736 u32 1|780|2932|Lights/McduTopLeft/On.bmp|captain's MCDU: top-left lamp"
  "bottom-left|--at 129556 u8 1|1175|2819|Buttons/EcamClr/OnOut.bmp|ECAM control: CLR lamp"
  "bottom-left|--at 129544 u8 1|1201|3527|Buttons/FireFault/TopIn.bmp|engine start: annunciator 1 upper lamp (always in)"
  "bottom-left|--at 67424 f64 80|1300|2920|A320ThrR/Cl/On.bmp|thrust levers: right lever at 80 degrees, the climb picture"
  "bottom-left|--at 129560 f32 -1|1196|3046|Lights/A320StabIndL/On.bmp|pitch trim: left pointer at trim -1 (1080+112+4, 2860+75+350-239)"
  "bottom-left|--at 129636 u8 1;--at 129637 u8 1|870|3159|Buttons/RmpSel/OnOut.bmp|captain's RMP: SEL lamp"
  "bottom-left|--at 129712 u8 1|1013|3236|Buttons/AcpAtt/TopOut.bmp|captain's ACP: every key's upper lamp"
  "bottom-left|--at 129574 u8 1|1378|3719|Buttons/ResetButton/OnOut.bmp|rudder trim: lamp test on the reset button"
  "bottom-right|--at 127797 u8 1;--at 127436 u32 1|1543|2934|Lights/McduTopLeft/On.bmp|first officer's MCDU: top-left lamp"
  "bottom-right|--at 129700 u8 1;--at 129701 u8 1|1638|3159|Buttons/RmpSel/OnOut.bmp|first officer's RMP: SEL lamp"
  "bottom-right|--at 129720 u8 1|1781|3236|Buttons/AcpAtt/TopOut.bmp|first officer's ACP: every key's upper lamp"
  "bottom-right|--at 129726 u8 1|1715|3530|Lights/AtcLight/On.bmp|TCAS: ATC light"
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
# A TCAS key enters its digit once only on a powered transponder (unpowered, a held key adds it on
# every update); the audio control panels select a key only while powered (captain's, first
# officer's, third).
for power in 129727 129708 129716 129528; do
  e2e_set --at "$power" u8 1 > /dev/null || e2e_fail "cannot power the panel at $power"
done

for view in "${views[@]}"; do
  arrive "$view"
  for entry in "${controls[@]}"; do
    IFS='|' read -r at x y byte pressed released name guard <<< "$entry"
    [ "$at" = "$view" ] || continue
    if [ "$released" = toggle ]; then
      released=$(( $(field_of "$byte") != 0 ? 0 : 1 ))
    fi
    if [ "$guard" = guarded ]; then
      e2e_click_at "$x" "$y" 3 || e2e_fail "cannot open the guard of $name"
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
  # The image cache format: each crop reads it without decoding the whole screen again.
  e2e_screenshot "$E2E_WORK/shot.mpc" || return 1
  for entry in "${lamps[@]}"; do
    IFS='|' read -r at writes x y image name state <<< "$entry"
    [ "$at" = "$1" ] || continue
    if [ -n "$state" ]; then
      [ "$(field_of "$state")" != 0 ] && image=${image/@/In} || image=${image/@/Out}
    fi
    size=$(identify -format "%w %h" "$bitmaps/$image") || return 1
    read -r w h <<< "$size"
    e2e_crop_shot "$E2E_WORK/shot.mpc" "$x" "$y" "$w" "$h" "$E2E_WORK/crop.png" &&
      e2e_compare "$E2E_WORK/crop.png" "$bitmaps/$image" || { failed_lamp="$name ($E2E_DIFFERENT pixels differ)"; return 1; }
  done
}
# From the bottom right, where the presses ended, round the views the shortest way: each view
# with the move that reaches it ("KEY stop" to the clamp, "KEY BACK WANTED LIMIT" for
# e2e_bring_into_view, nothing for the view of the last presses).
lamp_views=("bottom-right|" "bottom-left|Left stop" "start|Up Down 1600 1000" "right|Right stop"
            "top-right|Up stop" "top-left|Left stop")
for entry in "${lamp_views[@]}"; do
  IFS='|' read -r view move <<< "$entry"
  read -r key back wanted limit <<< "$move"
  if [ "$back" = stop ]; then
    e2e_hold_key "$key" stop || e2e_fail "cannot reach the $view view"
  elif [ -n "$key" ]; then
    e2e_bring_into_view "$key" "$back" "$wanted" "$limit" || e2e_fail "cannot reach the $view view"
  fi
  failed_lamp=
  e2e_wait_for 10 lamps_show "$view" || e2e_fail "in the $view view at $E2E_VIEW_X $E2E_VIEW_Y: $failed_lamp"
  echo "lamps shown: $view"
done

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
