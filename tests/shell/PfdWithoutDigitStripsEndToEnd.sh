#!/usr/bin/env bash
# Plandor from an installation of its own whose run folder lacks one of the altitude digit strips
# (bitmap resource 129, then 130): start-up finishes, the program's output names the missing file,
# and once the feeder's climb state is on show the captain PFD has its sky, the drums of the
# missing strip are blank and those of the other strip still show their green digits.
#
#   PfdWithoutDigitStripsEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# The programs beside the run folder, which is where they read their resource bitmaps from.
mkdir "$E2E_WORK/bin" && cp "$E2E_BIN/Plandor" "$E2E_BIN/Quindle" "$E2E_WORK/bin/" || e2e_fail "cannot copy the programs"
mv "$E2E_RUN" "$E2E_WORK/assets" || e2e_fail "cannot move the run folder"
E2E_BIN=$E2E_WORK/bin
E2E_RUN=$E2E_WORK/assets
E2E_PICTURE=$E2E_RUN/Bitmaps/Cockpit.bmp

# Pixels of a colour (ImageMagick's #RRGGBB) in a picture file.
count_of() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }
# Pixels of a colour within a picture rectangle as it is on the screen now.
count_shown() {
  local shot=$E2E_WORK/shot.png part=$E2E_WORK/part.png
  e2e_screenshot "$shot" && e2e_crop_shot "$shot" "$1" "$2" "$3" "$4" "$part" && count_of "$part" "$5"
}
shows() { local n; n=$(count_shown "$1" "$2" "$3" "$4" "$5") && [ "$n" -ge "$6" ]; }

# The altitude readout of the captain PFD (area 0 at 17, 1807): the three drums of strip 129 and
# the two-digit drum of strip 130, each as a picture rectangle (the hundreds drum reaches in under
# the box's right-hand part, the two-digit window lies to its right).
drums129=(317 1977 28 26)
drums130=(346 1977 15 26)

# run_without ID FILE MISSING_RECTANGLE... -- KEPT_RECTANGLE...
run_without() {
  local id=$1 file=$2 feeder n
  shift 2
  local missing=("${@:1:4}") kept=("${@:6:4}")
  mv "$E2E_RUN/Bitmaps/$file" "$E2E_WORK/$file" || e2e_fail "no $file to remove"
  e2e_start Plandor
  e2e_wait_for 30 e2e_field_is 2 AttachCount || e2e_fail "the record did not come up without $file"
  "$E2E_BUILD/tools/displayfeed" Climb >> "$E2E_WORK/feed.log" 2>&1 &
  feeder=$!
  E2E_PIDS+=("$feeder")
  e2e_wait_started || e2e_fail "Plandor did not start without $file"
  e2e_field_is 1 BannerDone && e2e_field_is 0 BannerError || e2e_fail "start-up did not finish without $file"
  grep -q "^Bitmap resource $id (.*/$file) not loaded" "$E2E_LOG" || e2e_fail "the missing $file is not named"
  e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
  e2e_start_frames || e2e_fail "the frames did not start"
  e2e_wait_for 10 e2e_frames_at_least 21 || e2e_fail "no frame 21"
  e2e_wait_for 10 shows 17 1807 370 370 '#3676C9' 5000 || e2e_fail "no sky in the captain PFD without $file"
  e2e_wait_for 10 shows "${kept[@]}" '#00FF00' 20 || e2e_fail "no digits on the drums of the strip kept"
  n=$(count_shown "${missing[@]}" '#00FF00') || e2e_fail "no screenshot"
  [ "$n" = 0 ] || e2e_fail "$n green pixels on the drums of the missing $file"
  e2e_stop || e2e_fail "Plandor did not stop"
  kill "$feeder" 2> /dev/null
  wait "$feeder" 2> /dev/null
  mv "$E2E_WORK/$file" "$E2E_RUN/Bitmaps/$file" || e2e_fail "cannot put $file back"
}

run_without 129 AltitudeDigits129.bmp "${drums129[@]}" -- "${drums130[@]}"
run_without 130 AltitudeTwoDigits130.bmp "${drums130[@]}" -- "${drums129[@]}"
e2e_pass
