#!/usr/bin/env bash
# The first run as scripts/run.sh makes it: tools/standinhost starts Plandor with the stand-in host
# (terrainfeed, displayfeed, fmgsrun). After the first click every glass display area draws (a
# crop of each is not black) and the captain's MCDU shows its first page's title row within 20 s;
# the closed banner is no zombie beside Plandor. The deck shows one A320-family aircraft: the
# MCDU's engine (CFM-56B, the options' GE_CFM56) is the E/WD's engine form (N1), the SD starts on
# DOORS/OXY, the simulation runs at speed factor 1 and the computer's fuel on board is the
# E/WD's, both burning. A click on a transmission key of the captain's audio control panel
# selects it (the stand-in powers the three panels); each page key of the ECAM control panel
# brings the A320-family page of its system; a flight plan entered on the MCDU (EGLL/LFPG and its
# first company route) is the ND's route, drawn the same in every screenshot over 5 s while the
# record's route count never changes. Closing the window (a terminate signal to Plandor) ends
# the stand-ins and leaves no record.
# With --host Plandor runs alone in the same process, as for a real host: no stand-in, every
# display area other than with the stand-in host (the host's state is what the displays draw),
# the PFD, ND, E/WD and SD areas black and the MCDU screen empty.
#
#   StandInHostEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
# A screen wide enough for the whole main instrument panel in the start view (x 0, y 1600).
E2E_SCREEN=2700x1200x24
. "$(dirname "$0")/../e2e/e2e.sh"
. "$(dirname "$0")/../e2e/e2e_mcdu.sh"
e2e_init "$@"

# The captain's screen copy (McduScreenCopy[0]); its title row on screen (picture points).
copy=$e2e_mcdu_copy
title_area="830 2632 200 28"

# The title row of the screen copy, and the page's text as a whole.
title() { e2e_mcdu_title "$copy"; }
page_text() { local r; for r in 0 1 2 3 4 5 6 7 8 9 10 11; do e2e_mcdu_line "$copy" "$r"; done; }

# Keeps the crop of every display area of the last screenshot as <prefix>-<n>.png.
keep_areas() {
  local n=0 x y w h name
  while read -r x y w h name; do
    n=$((n + 1))
    e2e_crop_shot "$E2E_WORK/shot.png" "$x" "$y" "$w" "$h" "$E2E_WORK/$1-$n.png" || return 1
  done < "$E2E_WORK/areas.txt"
}

# Pixels of a picture rectangle in the screenshot that are not black.
lit_pixels() {
  local all black
  e2e_crop_shot "$E2E_WORK/shot.png" "$1" "$2" "$3" "$4" "$E2E_WORK/area.png" || return 1
  black=$(e2e_count_colour "$E2E_WORK/area.png" '#000000' 3) || return 1
  echo $(($3 * $4 - black))
}

# The display areas (AssetGenerator --display-areas) that show fewer than 200 lit pixels, and the
# MCDU title row when it shows fewer than 20; nothing when all of them draw.
dark_areas() {
  local x y w h name
  e2e_screenshot "$E2E_WORK/shot.png" || return 1
  while read -r x y w h name; do
    [ "$(lit_pixels "$x" "$y" "$w" "$h")" -ge 200 ] 2> /dev/null || echo "$name"
  done < "$E2E_WORK/areas.txt"
  [ "$(lit_pixels $title_area)" -ge 20 ] 2> /dev/null || echo "MCDU title row"
}
all_drawing() { title | grep -q A320 && [ -z "$(dark_areas)" ]; }

# The window as large as the screen: the start view then holds every display and the MCDU title.
size_window() { xdotool windowsize --sync "$E2E_WINDOW" 2690 1150 && xdotool windowmove --sync "$E2E_WINDOW" 0 0; }

QT_QPA_PLATFORM=offscreen "$E2E_BUILD/tools/AssetGenerator" --display-areas > "$E2E_WORK/areas.txt" ||
  e2e_fail "no display areas"

e2e_start_stand_in_host || e2e_fail "standinhost did not start Plandor"
e2e_wait_started || e2e_fail "Plandor did not start"
size_window || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_for 20 all_drawing ||
  e2e_fail "after 20 s: title '$(title)', not drawing: $(dark_areas | tr '\n' ',')"
keep_areas host || e2e_fail "cannot keep the display areas"
stand_ins=$(e2e_stand_ins | wc -l)
[ "$stand_ins" -eq 2 ] || e2e_fail "$stand_ins stand-ins run, not 2 (displayfeed, fmgsrun)"
# The banner closes itself after the start-up; its exit status is collected at once.
banner_gone() { [ -z "$(pgrep -P "$E2E_PID" -x Quindle)" ]; }
e2e_wait_for 10 banner_gone || e2e_fail "the closed banner stays beside Plandor: $(ps -o pid=,stat=,comm= --ppid "$E2E_PID")"

# One aircraft: the MCDU's identification page names the options' engine, the CFM56 (an N1-rated
# engine), and the E/WD draws the N1 form of the A320-family E/WD (engine type 5).
page_text | grep -q "CFM-56B" || e2e_fail "the MCDU names no CFM-56B: $(page_text | tr -s ' ')"
[ "$(e2e_field EwdData.EwdEngineMode)" = 5 ] || e2e_fail "the E/WD's engine form is $(e2e_field EwdData.EwdEngineMode), not the CFM56's N1 form (5)"
[ "$(e2e_field SdPageNumber)" = 25 ] || e2e_fail "the SD starts on page $(e2e_field SdPageNumber), not DOORS/OXY (25)"
[ "$(e2e_field SimSpeedFactor)" = 1 ] || e2e_fail "the simulation speed factor is $(e2e_field SimSpeedFactor), not 1"
# The computer's fuel on board is the E/WD's (within a kilogram: the two are read one after the
# other while both burn) and falls.
fuel_agrees() {
  local host ewd
  host=$(e2e_field FmgsInFuelOnBoard) && ewd=$(e2e_field --at 67600 f32) &&
    awk -v a="$host" -v b="$ewd" 'BEGIN { exit !(a - b < 1 && b - a < 1 && a > 0) }'
}
fuel_agrees || e2e_fail "fuel on board: host input $(e2e_field FmgsInFuelOnBoard) kg, E/WD $(e2e_field --at 67600 f32) kg"
fuel_before=$(e2e_field FmgsInFuelOnBoard)
sleep 2
fuel_agrees || e2e_fail "fuel on board: host input $(e2e_field FmgsInFuelOnBoard) kg, E/WD $(e2e_field --at 67600 f32) kg"
awk -v a="$(e2e_field FmgsInFuelOnBoard)" -v b="$fuel_before" 'BEGIN { exit !(a < b) }' ||
  e2e_fail "the fuel on board stays at $fuel_before kg at a flow of $(e2e_field FmgsInTotalFuelFlow) kg/h"
# STAND_IN_PICTURE=FILE keeps the picture area of the window at its own size (1005 x 743, as
# scripts/run.sh opens it), a second after it is back at that size (the README's picture,
# scripts/cockpit-picture.sh).
if [ -n "${STAND_IN_PICTURE:-}" ]; then
  xdotool windowsize --sync "$E2E_WINDOW" 1005 743 && e2e_wait_frames 21 && sleep 1 &&
    e2e_screenshot "$E2E_WORK/shot.png" && e2e_view && e2e_view_size &&
    e2e_crop_shot "$E2E_WORK/shot.png" "$E2E_VIEW_X" "$E2E_VIEW_Y" "$E2E_VIEW_W" "$E2E_VIEW_H" "$STAND_IN_PICTURE" &&
    size_window || e2e_fail "cannot keep the picture"
fi

# The stand-in host powers the three audio control panels, so a click on a transmission key of
# the captain's selects it (on a fresh record without a host none selects).
for power in 129708 129716 129528; do
  [ "$(e2e_field --at $power u8)" = 1 ] || e2e_fail "the stand-in host left the ACP power byte $power at $(e2e_field --at $power u8)"
done
e2e_bring_into_view Down Up 2300 2800 || e2e_fail "cannot bring the captain's ACP into view"
IFS='|' read -r acp_x acp_y <<< "$(e2e_control_centre 765 3228 61 8 Buttons/AcpCall/NoneOut.bmp)"
e2e_click_at "$acp_x" "$acp_y" || e2e_fail "cannot click on the captain's ACP"
e2e_wait_for 3 e2e_field_is 1 --at 130800 u16 ||
  e2e_fail "the captain's ACP key 1 did not select (key $(e2e_field --at 130800 u16))"

# Every page key of the ECAM control panel (picture point 1079, 2711; its keys, 40 x 28, by
# their top-left corner in the panel) brings the A320-family page of its system, the SD page
# numbers of that fit: ENG 30, BLEED 29, PRESS 31, ELEC 21, HYD 23, FUEL 22, APU 13, COND 24,
# DOOR 25, WHEEL 26. Each page shows the take-off roll of the PFDs and the E/WD: fields that give
# the moment away, each as "offset type low high" in the record.
#  ENG: fuel used since the engine start, a taxi's (some 5 kg/min an engine at ground idle), under
#       200 kg, where a cruise shows tonnes.
#  BLEED: the engine bleed valves open (code 1), the APU bleed closed (code 2).
#  PRESS: the cabin at Heathrow's 83 ft (25.3 m, within 15 m), at most the 0.1 PSI (690 Pa) of the
#       pre-pressurisation.
#  ELEC: GEN 1 on AC 1, GEN 2 on AC 2, AC 1 feeding AC ESS (connection bits 0x0043), both
#       generators loaded, the APU GEN at 0 V.
#  HYD: green and yellow at 3000 PSI (above 200 bar).
#  FUEL: the APU feed shut; its FOB and flow are checked against the E/WD's below.
#  APU: shut down (N1 0, the air intake flap closed).
#  COND: the packs' hot air valve open (code 3).
#  DOOR: the forward left cabin door and the forward cargo door closed.
#  WHEEL: autobrake MAX (2) armed (1), the brakes released (no release bars) and under the 150 C of
#       a take-off.
ecam_panel=(1079 2711)
# The view with the ECAM control panel and the SD (2197 to 2567) both in it.
e2e_bring_into_view Up Down 1800 1663 || e2e_fail "cannot bring the ECAM control panel and the SD into view"
declare -A moment=(
  [30]="69616 f32 0 200  69624 f32 0 200"
  [29]="69788 i32 1 1  69808 i32 1 1  69832 i32 2 2"
  [31]="69604 f32 10.3 40.3  69620 f32 0 700"
  [21]="69602 u16 67 67  69648 f32 1 100  69680 f32 1 100  69704 f32 0 0"
  [23]="69632 f32 200 250  69688 f32 200 250"
  [22]="69648 u32 0 0"
  [13]="69608 f32 0 0  69664 u8 0 0"
  [24]="69604 i32 3 3"
  [25]="69620 u8 0 0  69628 u8 0 0"
  [26]="69768 u32 2 2  69772 u32 1 1  69600 f32 15 150  69620 f32 15 150  69618 u8 0 0"
)
# The fields of "offset type low high ..." out of their band, each as "offset=value"; nothing when
# every one is in it.
out_of_moment() {
  local off type low high value
  while [ $# -ge 4 ]; do
    off=$1 type=$2 low=$3 high=$4
    shift 4
    value=$(e2e_field --at "$off" "$type")
    awk -v v="$value" -v l="$low" -v h="$high" 'BEGIN { exit !(v != "" && v + 0 >= l + 0 && v + 0 <= h + 0) }' ||
      echo "$off=$value"
  done
}
for key in "2 96 42 30" "3 141 42 29" "4 186 42 31" "5 231 42 21" "6 276 42 23" "7 321 42 22" "8 96 74 13" \
  "9 141 74 24" "10 186 74 25" "11 231 74 26"; do
  read -r id kx ky page <<< "$key"
  e2e_click_at $((ecam_panel[0] + kx + 20)) $((ecam_panel[1] + ky + 14)) || e2e_fail "cannot click the ECAM key $id"
  e2e_wait_for 5 e2e_field_is "$page" SdPageNumber ||
    e2e_fail "ECAM key $id: the SD shows page $(e2e_field SdPageNumber), not the A320-family page $page"
  # shellcheck disable=SC2086 # the list is split into its words on purpose
  wrong=$(out_of_moment ${moment[$page]})
  [ -z "$wrong" ] || e2e_fail "ECAM key $id: page $page is not the take-off roll ($wrong)"
  if [ "$page" = 22 ]; then
    # The FUEL page's fuel on board is the E/WD's (both burn at one flow; 1 kg for the moment
    # between the two reads), its flow in kg/min the E/WD's two engines' in kg/h.
    awk -v s="$(e2e_field --at 69676 f32)" -v e="$(e2e_field --at 67600 f32)" \
      -v f="$(e2e_field --at 69764 f32)" -v h="$(e2e_field FmgsInTotalFuelFlow)" \
      'BEGIN { d = s - e; g = f * 60 - h; exit !(s > 0 && d * d <= 1 && g * g < 1) }' ||
      e2e_fail "the FUEL page's FOB $(e2e_field --at 69676 f32) kg at $(e2e_field --at 69764 f32) kg/min is not the E/WD's"
  fi
  # With E2E_KEEP the SD of each page is kept (sd-<page>.png) to look at.
  if [ -n "${E2E_KEEP:-}" ]; then
    sleep 0.5 && e2e_screenshot "$E2E_WORK/shot.png" &&
      e2e_crop_shot "$E2E_WORK/shot.png" 1107 2197 370 370 "$E2E_WORK/sd-$page.png"
  fi
done

# A flight plan entered on the captain's MCDU: the city pair on INIT A and its first company route
# (EGLL, LON, OCK ... LFPG). Its first points lie ahead of the aircraft on the ND's ARC.
e2e_bring_into_view Down Up 2400 2500 || e2e_fail "cannot scroll onto the MCDU"
e2e_mcdu_enter_city_pair || e2e_fail "no flight plan"
route_count() { e2e_field FmgsRouteForNd.NdWayPointCount; }
has_route() { [ "$(route_count)" -gt 2 ] 2> /dev/null; }
e2e_wait_for 10 has_route || e2e_fail "the ND's route count stays at $(route_count)"
# The plan is complete once its count holds for a second.
count=$(route_count)
settled() {
  local before=$count
  sleep 1
  count=$(route_count)
  [ "$count" = "$before" ]
}
e2e_wait_for 15 settled || e2e_fail "the ND's route count keeps changing ($count)"
# The route is published once its points have been streamed: two frames a point.
e2e_wait_frames $((2 * count + 20)) || e2e_fail "no frames after the flight plan"
e2e_bring_into_view Up Down 1800 1600 || e2e_fail "cannot scroll back onto the ND"
# Five seconds: the record's count, read every 5 ms (ten times a frame), never changes, and the
# captain's ND draws the same picture in every screenshot, a picture other than the ND before the
# plan (the displayfeed scene alone).
read -r nd_x nd_y nd_w nd_h _ <<< "$(grep ' CAPT ND$' "$E2E_WORK/areas.txt")"
nd_index=$(grep -n ' CAPT ND$' "$E2E_WORK/areas.txt" | cut -d: -f1)
python3 -c '
import mmap, struct, sys, time
with open(sys.argv[1], "rb") as f:
    view = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
seen, reads, end = [], 0, time.monotonic() + 5.0
while time.monotonic() < end:
    count = struct.unpack_from("<H", view, 74208)[0]
    if not seen or seen[-1] != count:
        seen.append(count)
    reads += 1
    time.sleep(0.005)
print(reads, *seen)
' "/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX" > "$E2E_WORK/counts.txt" &
watcher=$!
end=$((SECONDS + 5)) shots=0
while [ "$SECONDS" -lt "$end" ]; do
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" "$nd_x" "$nd_y" "$nd_w" "$nd_h" \
    "$E2E_WORK/nd-$shots.png" || e2e_fail "no ND screenshot"
  e2e_compare "$E2E_WORK/nd-$shots.png" "$E2E_WORK/nd-0.png" 10 20 ||
    e2e_fail "ND screenshot $shots differs from the first in $E2E_DIFFERENT pixels"
  shots=$((shots + 1))
done
wait "$watcher" || e2e_fail "cannot watch the route count"
read -r reads counts < "$E2E_WORK/counts.txt"
[ "$counts" = "$count" ] || e2e_fail "the ND's route count took the values $counts in $reads reads, not $count alone"
[ "$shots" -ge 5 ] || e2e_fail "only $shots ND screenshots in 5 s"
echo "the ND's route count $count in each of $reads reads over 5 s, the ND alike in $shots screenshots"
! e2e_compare "$E2E_WORK/nd-0.png" "$E2E_WORK/host-$nd_index.png" 10 200 ||
  e2e_fail "the ND draws no route of its own: $E2E_DIFFERENT pixels other than the scene alone"

# Closing the window (a terminate signal to Plandor closes it the same way) ends Plandor;
# standinhost then ends the stand-ins and ends with status 0.
kill -TERM "$E2E_PID"
e2e_wait_for 20 eval '! e2e_running "$E2E_HOST_PID"' || e2e_fail "standinhost did not end with Plandor"
wait "$E2E_HOST_PID" || e2e_fail "standinhost ended with status $?"
e2e_wait_for 5 e2e_records_gone || e2e_fail "the run left a record"

# --host: Plandor alone, in standinhost's place.
e2e_start_stand_in_host --host || e2e_fail "standinhost --host did not start"
e2e_wait_started || e2e_fail "Plandor alone did not start"
[ -z "$(pgrep -P "$E2E_PID" -x displayfeed)$(pgrep -P "$E2E_PID" -x fmgsrun)" ] || e2e_fail "--host started stand-ins"
size_window || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames without a host"
sleep 2
dark=$(dark_areas) || e2e_fail "no screenshot"
for name in "CAPT PFD" "F/O PFD" "CAPT ND" "F/O ND" "E/WD" "SD" "MCDU title row"; do
  grep -qx "$name" <<< "$dark" || e2e_fail "$name draws without a host"
done
# Every display area with the stand-in host differs from the same area without one in more than
# 50 pixels, about a needle of the smallest instrument (30 x 2 pixels of the standby airspeed
# indicator's) moved off its place: what each draws is the host's state (the standby instruments
# and the data screen also draw on the bare panel).
keep_areas alone || e2e_fail "cannot keep the display areas"
n=0
while read -r x y w h name; do
  n=$((n + 1))
  ! e2e_compare "$E2E_WORK/host-$n.png" "$E2E_WORK/alone-$n.png" 10 50 ||
    e2e_fail "$name with the stand-in host differs from $name without a host in only $E2E_DIFFERENT pixels"
done < "$E2E_WORK/areas.txt"

[ -z "$(title | tr -d ' ')" ] || e2e_fail "the MCDU shows '$(title)' without a host"

# The README's Python example as written, against Plandor alone: it attaches, writes 250 kt into
# the captain PFD's speed, powers its unit and detaches. Once the unit's self test has ended (its
# sky drawn) the PFD shows what it shows with the speed written here as 250 x 1852 / 3600 m/s
# (250 kt by the knot's definition), and not what it shows at 250 m/s (486 kt).
readme=$(cd "$(dirname "$0")/../.." && pwd)/README.md
example=$(sed -n '/^```python$/,/^```$/p' "$readme" | sed '1d;$d')
[ -n "$example" ] || e2e_fail "no python block in $readme"
python3 -c "$example" > "$E2E_WORK/example.log" 2>&1 || e2e_fail "the README's example failed: $(cat "$E2E_WORK/example.log")"
powered=$SECONDS
sky() {
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" 17 1807 370 370 "$E2E_WORK/pfd.png" &&
    [ "$(e2e_count_colour "$E2E_WORK/pfd.png" '#3676C9')" -ge 5000 ]
}
e2e_wait_for 40 sky || e2e_fail "the captain PFD draws no sky after the README's example powered it"
echo "the captain PFD's self test: about $((SECONDS - powered)) s"
e2e_wait_frames 3 && cp "$E2E_WORK/pfd.png" "$E2E_WORK/pfd-example.png" || e2e_fail "no frames"
pfd_at() {
  e2e_set PfdData[0].Airspeed "$1" > /dev/null && e2e_wait_frames 3 && e2e_screenshot "$E2E_WORK/shot.png" &&
    e2e_crop_shot "$E2E_WORK/shot.png" 17 1807 370 370 "$E2E_WORK/pfd-$2.png"
}
pfd_at "$(awk 'BEGIN { printf "%.6f", 250 * 1852 / 3600 }')" 250kt || e2e_fail "cannot write the speed"
e2e_compare "$E2E_WORK/pfd-example.png" "$E2E_WORK/pfd-250kt.png" 10 20 ||
  e2e_fail "the README's example makes the PFD show other than 250 kt ($E2E_DIFFERENT pixels)"
pfd_at 250 250ms || e2e_fail "cannot write the speed"
! e2e_compare "$E2E_WORK/pfd-example.png" "$E2E_WORK/pfd-250ms.png" 10 50 ||
  e2e_fail "the PFD shows 250 kt and 250 m/s alike ($E2E_DIFFERENT pixels)"
e2e_stop || e2e_fail "Plandor alone did not end cleanly"
e2e_records_gone || e2e_fail "Plandor alone left its records"
e2e_pass
