#!/bin/sh
# Runs the README's ffmpeg commands on recorded frames of both kinds: of even
# size, as File > Record writes them, and of odd size, as
# `orbivista --render --size 1175x901` writes them. Each must make a video.
# Skipped (exit 77) where ffmpeg is not installed: it is optional.
# usage: readme-video-commands.sh README.md
set -eu
readme=$1
if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "ffmpeg is not installed: skipped"
  exit 77
fi
commands=$(sed -n 's/^ *\(ffmpeg .*\)$/\1/p' "$readme")
if [ -z "$commands" ]; then
  echo "FAILED: no ffmpeg command in $readme" >&2
  exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/orbivista-video.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
for size in 1174x902 1175x901; do
  folder=$work/$size
  # The commands name the frames in the folder itself or in DIR.
  mkdir -p "$folder/DIR"
  ffmpeg -nostdin -loglevel error -f lavfi -i "testsrc=size=$size:rate=60" -frames:v 3 "$folder/DIR/frame-%06d.png"
  cp "$folder"/DIR/frame-*.png "$folder"
  echo "$commands" > "$work/commands"
  while IFS= read -r command; do
    if ! (cd "$folder" && sh -c "$command" </dev/null >"$work/log" 2>&1); then
      echo "FAILED on $size frames: $command" >&2
      tail -5 "$work/log" >&2
      failures=$((failures + 1))
    fi
  done <"$work/commands"
  for video in $(echo "$commands" | sed 's/.* //'); do
    [ -s "$folder/$video" ] || { echo "FAILED: no $video from $size frames" >&2; failures=$((failures + 1)); }
  done
done
[ "$failures" -eq 0 ]
