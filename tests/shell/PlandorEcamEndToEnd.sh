#!/usr/bin/env bash
# End-to-end run of the two ECAM screens in Plandor, in a private Xvfb display under records of
# its own. The display feeder, as the host, writes the scenario's ECAM state into the record (both
# ECAM units on, the memo lines and "STS" in the message blocks, SD page 13 with the APU page data
# and the lower area); the arrow keys bring the SD area into view, and its picture matches the
# golden image the display-manager tests paint from the same state. The feeder's host mode then
# answers the page keys BLEED, PRESS, COND, DOOR and F/CTL (the BLEED and the A330 F/CTL pages
# match their golden images); a feeder with the A320 key table answers F/CTL with the A320 form,
# which matches its own, and COND, PRESS, BLEED, ENG, FUEL, HYD, DOOR, WHEEL and ELEC with the
# A320-family pages, then APU lit (the ENGINE, FUEL and ELEC pages match their golden images). The
# C/B and CRUISE pages are shown by the feeder's option; last the E/WD area, which matches the
# golden image of the A320-family form (the memo area alone).
#
#   PlandorEcamEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/../shell/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# Picture rectangles of the two areas, and the golden images' tolerance: a channel may differ by
# 24 of 255 (about 10 %) on at most 0.3 % of the pixels.
sd_area=(1107 2197 370 370)
ewd_area=(1107 1807 370 370)
fuzz=10
allowed=410

# The ECAM control panel's page request and the host's answers to it (the panel's inputs).
page_request=130600
host_page=129552
lit_key=129554

# Acts as the panel's page key: writes the key's id into the panel's page request, as the panel
# does on a click, and waits for the feeder's host mode to show the SD page and light the key.
press_page_key() {
  local id=$1 page=$2
  e2e_set --at "$page_request" i32 "$id" > /dev/null || e2e_fail "cannot write the page request"
  e2e_wait_for 5 e2e_field_is "$page" SdPageNumber || e2e_fail "key $id: SdPageNumber reads $(e2e_field SdPageNumber)"
  [ "$(e2e_field --at "$host_page" i16)" = "$id" ] || e2e_fail "key $id: the host page reads $(e2e_field --at "$host_page" i16)"
  [ "$(e2e_field --at "$lit_key" i16)" = "$id" ] || e2e_fail "key $id: the lit key reads $(e2e_field --at "$lit_key" i16)"
  # The panel withdraws a request the host reports.
  e2e_set --at "$page_request" i32 -1 > /dev/null || e2e_fail "cannot withdraw the page request"
}

# The ECAM control panel's place in the picture and its page keys (40 x 28) by id, as the panel
# lays them out.
ecam_panel=(1079 2711)
declare -A panel_keys=([2]="96 42" [3]="141 42" [4]="186 42" [5]="231 42" [6]="276 42" [7]="321 42"
  [8]="96 74" [9]="141 74" [10]="186 74" [11]="231 74")

# Clicks the panel's page key and waits for the feeder's host mode to show the SD page and light
# the key.
click_page_key() {
  local id=$1 page=$2 kx ky
  read -r kx ky <<< "${panel_keys[$id]}"
  e2e_click_at $((ecam_panel[0] + kx + 20)) $((ecam_panel[1] + ky + 14)) || e2e_fail "cannot click the panel's key $id"
  e2e_wait_for 5 e2e_field_is "$page" SdPageNumber || e2e_fail "key $id: SdPageNumber reads $(e2e_field SdPageNumber)"
  e2e_wait_for 5 e2e_field_is "$id" --at "$lit_key" i16 ||
    e2e_fail "key $id: the lit key reads $(e2e_field --at "$lit_key" i16)"
}

# Moves the view by short presses of Down or Up, a step or two each, until its y lies in LO..HI
# (a held key comes up late and may carry the view past a narrow range).
nudge_view_y() {
  local lo=$1 hi=$2 tries=30 key
  e2e_wait_view_still || return 1
  while [ "$tries" -gt 0 ]; do
    if [ "$E2E_VIEW_Y" -lt "$lo" ]; then
      key=Down
    elif [ "$E2E_VIEW_Y" -gt "$hi" ]; then
      key=Up
    else
      return 0
    fi
    e2e_focus || return 1
    xdotool keydown "$key"
    sleep 0.05
    xdotool keyup "$key"
    e2e_wait_view_still || return 1
    tries=$((tries - 1))
  done
  echo "the view stays at y $E2E_VIEW_Y"
  return 1
}

# Waits for two rounds of the visible areas after the view settled, then crops the area.
area_shot() {
  sleep 2
  e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
  e2e_crop_shot "$E2E_WORK/shot.png" "$@" || e2e_fail "cannot crop the area"
}

feed() { "$E2E_BUILD/tools/displayfeed" "$@" >> "$E2E_WORK/feed.log" 2>&1; }

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
# The ECAM control panel writes its own page request every frame; with its selection inhibited by
# the host it writes none, so the page requests this script writes stand for the panel's clicks.
e2e_set --at 129559 u8 1 > /dev/null || e2e_fail "cannot inhibit the panel's page selection"
# The feeder as the host: the ECAM state of the golden images with the APU page, then its host
# mode answering the panel's page keys.
# The hosts run the feeder itself in the background, so that killing one ends its feeder.
"$E2E_BUILD/tools/displayfeed" --ecam --sd-page 13 >> "$E2E_WORK/feed.log" 2>&1 &
a330_host=$!
E2E_PIDS+=("$a330_host")
e2e_wait_for 10 e2e_field_is 13 SdPageNumber || e2e_fail "SdPageNumber reads $(e2e_field SdPageNumber)"

e2e_start_frames || e2e_fail "no frames"
e2e_bring_into_view Right Left 540 1060 || e2e_fail "cannot bring the SD area into view"
e2e_bring_into_view Down Up 1900 2190 || e2e_fail "cannot bring the SD area into view"
area_shot "${sd_area[@]}" "$E2E_WORK/sd.png"
e2e_compare "$E2E_WORK/sd.png" "$golden/ecam-sd-apu-a330.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the APU page's golden image ($E2E_DIFFERENT pixels)"

# The page keys BLEED (3), PRESS (4), COND (9) and DOOR (10) of the A330 key table, stood in for
# by the record bytes the panel's keys write (the page request); the host's answer is the same.
press_page_key 3 7
area_shot "${sd_area[@]}" "$E2E_WORK/bleed.png"
e2e_compare "$E2E_WORK/bleed.png" "$golden/ecam-sd-bleed-running.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the BLEED page's golden image ($E2E_DIFFERENT pixels)"
press_page_key 4 8
press_page_key 9 14
press_page_key 10 15
# The STS key (15): the host shows the STATUS page and sends its two records in turn (the
# StatusOverflow state).
press_page_key 15 19
# The page has both columns once the host has sent both records, which may take a few rounds.
status_matches() {
  area_shot "${sd_area[@]}" "$E2E_WORK/status.png" &&
    e2e_compare "$E2E_WORK/status.png" "$golden/ecam-sd-status-overflow.png" "$fuzz" "$allowed"
}
status_tries=8
until status_matches; do
  status_tries=$((status_tries - 1))
  [ "$status_tries" -gt 0 ] ||
    e2e_fail "the SD area differs from the STATUS page's golden image ($E2E_DIFFERENT pixels)"
done
# F/CTL (12): page 17 in the A330 table, then 27 in the A320 table of a second host.
press_page_key 12 17
area_shot "${sd_area[@]}" "$E2E_WORK/fctl-a330.png"
e2e_compare "$E2E_WORK/fctl-a330.png" "$golden/ecam-sd-fctl-a330-normal.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the A330 F/CTL page's golden image ($E2E_DIFFERENT pixels)"
kill "$a330_host" 2> /dev/null
wait "$a330_host" 2> /dev/null
"$E2E_BUILD/tools/displayfeed" --ecam --fit a320 --sd-page 13 >> "$E2E_WORK/feed.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_for 10 e2e_field_is 13 SdPageNumber || e2e_fail "the A320 host did not start"
press_page_key 12 27
area_shot "${sd_area[@]}" "$E2E_WORK/fctl-a320.png"
e2e_compare "$E2E_WORK/fctl-a320.png" "$golden/ecam-sd-fctl-a320-normal.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the A320 F/CTL page's golden image ($E2E_DIFFERENT pixels)"
# The A320 table's COND (9), PRESS (4), BLEED (3) and ENG (2) keys, clicked on the ECAM control
# panel itself with its page selection no longer inhibited, bring the A320-family pages 24, 31, 29
# and 30; the ENGINE page with both engines running matches its golden image.
e2e_set --at 129559 u8 0 > /dev/null || e2e_fail "cannot lift the panel's selection inhibit"
# The panel's lowest keys and the SD area both in view: y from 2120 (the keys end at 2847) to 2190.
nudge_view_y 2120 2190 || e2e_fail "cannot bring the ECAM control panel into view"
click_page_key 9 24
click_page_key 4 31
click_page_key 3 29
click_page_key 2 30
area_shot "${sd_area[@]}" "$E2E_WORK/engine-a320.png"
e2e_compare "$E2E_WORK/engine-a320.png" "$golden/ecam-sd-a320-engine-running.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the A320 ENGINE page's golden image ($E2E_DIFFERENT pixels)"
# The FUEL key (7): the A320-family FUEL page (22) with its A320 body, which matches its golden
# image.
click_page_key 7 22
area_shot "${sd_area[@]}" "$E2E_WORK/fuel-a320.png"
e2e_compare "$E2E_WORK/fuel-a320.png" "$golden/ecam-sd-a320-fuel-normal.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the A320 FUEL page's golden image ($E2E_DIFFERENT pixels)"
# HYD (6), DOOR (10), WHEEL (11) and ELEC (5) bring the A320-family pages 23, 25, 26 and 21; the
# ELEC page in normal flight matches its golden image.
click_page_key 6 23
click_page_key 10 25
click_page_key 11 26
click_page_key 5 21
area_shot "${sd_area[@]}" "$E2E_WORK/elec-a320.png"
e2e_compare "$E2E_WORK/elec-a320.png" "$golden/ecam-sd-a320-elec-normal.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the A320 ELEC page's golden image ($E2E_DIFFERENT pixels)"
# The APU key (8): the APU page again, and the key drawn lit (its lamp on, the key out).
click_page_key 8 13
apu_key_lit() {
  e2e_screenshot "$E2E_WORK/shot.png" &&
    e2e_crop_shot "$E2E_WORK/shot.png" $((ecam_panel[0] + 96)) $((ecam_panel[1] + 74)) 40 28 "$E2E_WORK/apu-key.png" &&
    e2e_compare "$E2E_WORK/apu-key.png" "$E2E_RUN/Bitmaps/Buttons/EcamApu/TopOut.bmp"
}
e2e_wait_for 10 apu_key_lit || e2e_fail "the APU key is not drawn lit ($E2E_DIFFERENT pixels differ)"
area_shot "${sd_area[@]}" "$E2E_WORK/apu-a320.png"
e2e_compare "$E2E_WORK/apu-a320.png" "$golden/ecam-sd-apu-a330.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the APU page's golden image after the APU key ($E2E_DIFFERENT pixels)"
# The C/B and CRUISE pages (A330 20, A320 28) have no key: the feeder's option shows them.
for page in 12 20 28; do
  feed --ecam --once --sd-page "$page" || e2e_fail "the feeder cannot show page $page"
  [ "$(e2e_field SdPageNumber)" = "$page" ] || e2e_fail "SdPageNumber reads $(e2e_field SdPageNumber)"
done
feed --ecam --once --sd-page 13 || e2e_fail "the feeder cannot show the APU page again"

e2e_bring_into_view Up Down 1800 1440 || e2e_fail "cannot bring the E/WD area into view"
area_shot "${ewd_area[@]}" "$E2E_WORK/ewd.png"
e2e_compare "$E2E_WORK/ewd.png" "$golden/ecam-ewd-a320-cruise.png" "$fuzz" "$allowed" ||
  e2e_fail "the E/WD area differs from the memo area's golden image ($E2E_DIFFERENT pixels)"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
