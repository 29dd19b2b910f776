#!/usr/bin/env bash
# End-to-end run of the A330 ENGINE, ELEC AC, HYD, FUEL and WHEEL pages in Plandor, in a private
# Xvfb display under records of its own. The display feeder, as the host with the A330 key table,
# answers the page keys ENG, ELEC, HYD, FUEL and WHEEL with their pages and data; the arrow keys
# bring the SD area into view, and the ELEC AC page (both generators on line) matches the golden
# image the display-manager tests paint from the same state.
#
#   PlandorA330SystemPagesEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/../shell/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# The SD area's picture rectangle and the golden images' tolerance: a channel may differ by 24 of
# 255 (about 10 %) on at most 0.3 % of the pixels.
sd_area=(1107 2197 370 370)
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
  e2e_set --at "$page_request" i32 -1 > /dev/null || e2e_fail "cannot withdraw the page request"
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
# With its own selection inhibited by the host the panel writes no page request, so the requests
# this script writes stand for the panel's clicks.
e2e_set --at 129559 u8 1 > /dev/null || e2e_fail "cannot inhibit the panel's page selection"
"$E2E_BUILD/tools/displayfeed" --ecam --sd-page 13 >> "$E2E_WORK/feed.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_for 10 e2e_field_is 13 SdPageNumber || e2e_fail "SdPageNumber reads $(e2e_field SdPageNumber)"

e2e_start_frames || e2e_fail "no frames"
e2e_bring_into_view Right Left 540 1060 || e2e_fail "cannot bring the SD area into view"
e2e_bring_into_view Down Up 1900 2190 || e2e_fail "cannot bring the SD area into view"

# ENG (2), HYD (6), FUEL (7) and WHEEL (11), then ELEC (5), whose page is compared.
press_page_key 2 6
[ "$(e2e_field SdPageData.Engine.ThreeSpool)" = "1" ] || e2e_fail "the ENGINE page's data is missing"
press_page_key 6 11
press_page_key 7 18
[ "$(e2e_field SdPageData.Fuel.CrossfeedCode)" = "3" ] || e2e_fail "the FUEL page's data is missing"
press_page_key 11 16
press_page_key 5 9
sleep 2
e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
e2e_crop_shot "$E2E_WORK/shot.png" "${sd_area[@]}" "$E2E_WORK/elec-ac.png" || e2e_fail "cannot crop the area"
e2e_compare "$E2E_WORK/elec-ac.png" "$golden/ecam-sd-elec-ac-normal.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the ELEC AC page's golden image ($E2E_DIFFERENT pixels)"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
