#!/usr/bin/env bash
# End-to-end run of the two ECAM screens in Plandor, in a private Xvfb display under records of
# its own. Acting as the host, the script writes the scenario's ApuRunning state into the record
# (both ECAM units on, the memo lines and "STS" in the message blocks, SD page 13 with the APU
# page data and the lower area); the arrow keys bring the SD area into view, and its picture
# matches the golden image the display-manager tests paint from the same state; then the E/WD
# area, which matches the golden image of the A320-family form (the memo area alone).
#
#   PlandorEcamEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/golden" && pwd)
. "$(dirname "$0")/../../e2e/e2e.sh"
e2e_init "$@"

# Picture rectangles of the two areas, and the golden images' tolerance: a channel may differ by
# 24 of 255 (about 10 %) on at most 0.3 % of the pixels.
sd_area=(1107 2197 370 370)
ewd_area=(1107 1807 370 370)
fuzz=10
allowed=410

put() { e2e_set --at "$1" "$2" "$3" > /dev/null || e2e_fail "cannot write $2 at $1"; }

# One memo line: column's first slot offset, slot, text, attributes, colour code.
memo_line() {
  local at=$(($1 + 32 * $2))
  put "$at" text:24 "$3"
  put $((at + 24)) u8 "$4"
  put $((at + 28)) u32 "$5"
}

write_apu_running() {
  local at
  # Power, valid and on bits of the E/WD (0x10) and SD (0x20) units in both ECAM blocks.
  for at in 67577 67578 67579 69557 69558 69559; do
    put "$at" u8 48
  done
  memo_line 70044 0 "HYD G SYS LO PR" 2 2
  memo_line 70044 1 "~1-PTU...........AUTO" 0 5
  memo_line 70044 2 "~1-G ENG 1 PUMP....OFF" 0 5
  memo_line 70044 3 "AIR PACK 1 FAULT" 4 2
  memo_line 70044 4 "~1-PACK 1...OFF" 0 3
  memo_line 70044 5 "T.O INHIBIT" 128 6
  memo_line 70044 6 "SEAT BELTS" 1 4
  memo_line 70044 7 "NOT SHOWN" 0 1
  memo_line 70312 0 "LDG LT" 0 4
  memo_line 70312 1 "APU BLEED" 0 4
  memo_line 70312 2 "SIGNS ON" 0 4
  memo_line 70312 3 "FUEL X FEED" 0 4
  memo_line 70312 4 "NW STRG DISC" 0 2
  memo_line 70312 5 "IGNITION" 0 4
  memo_line 70312 6 "MASTER WARN" 0 1
  memo_line 70312 7 "NOT SHOWN" 0 4
  put 70041 u8 1 # "STS"
  # The lower area: SAT, TAT, gross weight, centre of gravity, UTC.
  put 69560 f32 -54
  put 69568 f32 -25
  put 69576 f32 61500
  put 69584 f32 28.4
  put 69592 u8 10
  put 69593 u8 42
  # The APU page: EGT limit, N1, EGT, bleed, generator, air intake flap.
  put 69600 f32 1040
  put 69608 f32 99.5
  put 69616 f32 412
  put 69624 f32 241000
  put 69667 u8 1
  for at in 69632 69640 69648 69661 69664 69668 69670; do
    put "$at" u8 1
  done
  put 69636 f32 115
  put 69644 f32 24
  put 69652 f32 400
  e2e_set SdPageNumber 13 > /dev/null || e2e_fail "cannot write SdPageNumber"
}

# Waits for two rounds of the visible areas after the view settled, then crops the area.
area_shot() {
  sleep 2
  e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
  e2e_crop_shot "$E2E_WORK/shot.png" "$@" || e2e_fail "cannot crop the area"
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
write_apu_running
[ "$(e2e_field SdPageNumber)" = "13" ] || e2e_fail "SdPageNumber reads $(e2e_field SdPageNumber)"

e2e_start_frames || e2e_fail "no frames"
e2e_bring_into_view Right Left 540 1060 || e2e_fail "cannot bring the SD area into view"
e2e_bring_into_view Down Up 1900 2190 || e2e_fail "cannot bring the SD area into view"
area_shot "${sd_area[@]}" "$E2E_WORK/sd.png"
e2e_compare "$E2E_WORK/sd.png" "$golden/ecam-sd-apu-a330.png" "$fuzz" "$allowed" ||
  e2e_fail "the SD area differs from the APU page's golden image ($E2E_DIFFERENT pixels)"

e2e_bring_into_view Up Down 1800 1440 || e2e_fail "cannot bring the E/WD area into view"
area_shot "${ewd_area[@]}" "$E2E_WORK/ewd.png"
e2e_compare "$E2E_WORK/ewd.png" "$golden/ecam-ewd-a320-cruise.png" "$fuzz" "$allowed" ||
  e2e_fail "the E/WD area differs from the memo area's golden image ($E2E_DIFFERENT pixels)"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
