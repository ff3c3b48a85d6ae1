#!/bin/bash
# Speaks the numbered recordings of a word base with espeak-ng.
#
#   tools/make-recordings.sh [--voice <voice>] <entry file>... <recordings root>
#
# The voice is an espeak-ng voice of the base's language: "en-gb" (British
# English, the default), "de" (German)...
#
# Reads the entry lines (Windows-1250, CR LF) of the base's entry files. Every
# entry with a numbered recording (origin 0 or 2, field 6 a number above 0)
# gets the foreign text of the line (columns 14 up to the first "=", trimmed,
# the "<" ">" marks of a sentence's gap left out, "@" read as a pause) spoken
# into
#   <recordings root>/D_<first 2 digits>/dd_<first 3 digits>/<5 digits>.wav
# of its number written with five digits, the tree the trainer reads below the
# base's recordings directory. A recording that exists and is newer than its
# entry file is kept. The recordings are made in parallel, one espeak-ng run
# for each (ZV_JOBS runs at a time, by default one a processor). While they
# are made, "<recordings root>/.unfinished" lists them; a run that finds this
# list left over from a broken run first removes the files it names, which
# may be cut short.
#
# Without espeak-ng it prints one line and exits with 0: the programs work
# without recordings. When ZV_RECORDINGS_STAMP names a file, it is touched
# after a run that made (or kept) every recording.
set -euo pipefail

voice=en-gb
if [ "${1:-}" = "--voice" ]; then
  voice=${2:-}
  shift 2 || shift $#
fi
if [ $# -lt 2 ] || [ -z "$voice" ]; then
  echo "usage: $0 [--voice <voice>] <entry file>... <recordings root>" >&2
  exit 2
fi
if ! command -v espeak-ng >/dev/null 2>&1; then
  echo "make-recordings: espeak-ng is not installed; the demo base has no recordings"
  exit 0
fi

entries=("${@:1:$#-1}")
root=${!#}
jobs=${ZV_JOBS:-$(nproc 2>/dev/null || echo 2)}
unfinished=$root/.unfinished
mkdir -p "$root"
if [ -f "$unfinished" ]; then
  tr '\n' '\0' <"$unfinished" | xargs -0 rm -f
  rm -f "$unfinished"
fi
todo=$(mktemp)
trap 'rm -f "$todo"' EXIT

total=0
made=0
for file in "${entries[@]}"; do
  [ -r "$file" ] || { echo "make-recordings: cannot read $file" >&2; exit 1; }
  # One "<5 digits> TAB <text>" line for each numbered recording of the file,
  # the text turned from Windows-1250 into UTF-8 for espeak-ng (the letters
  # of a German text have the same bytes in Windows-1252).
  while IFS=$'\t' read -r number text; do
    total=$((total + 1))
    path=$root/D_${number:0:2}/dd_${number:0:3}/$number.wav
    [ -f "$path" ] && [ "$path" -nt "$file" ] && continue
    mkdir -p "${path%/*}"
    printf '%s\n' "$path" >>"$unfinished"
    printf '%s\0%s\0' "$path" "$text" >>"$todo"
    made=$((made + 1))
  done < <(LC_ALL=C awk '
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
    {
      sub(/\r$/, "")
      line = trim($0)
      origin = substr(line, 4, 1)
      if (length(line) < 14 || (origin != "0" && origin != "2")) next
      n = split(line, field, "=")
      if (n < 7) next
      number = trim(field[6])
      if (number !~ /^[0-9]+$/ || number + 0 <= 0 || number + 0 > 99999) next
      text = trim(substr(line, 14, index(line, "=") - 14))
      gsub(/[<>]/, "", text)
      gsub(/@/, ", ", text)
      if (text == "") next
      # A text starting with "-" would be taken for an option; a blank in
      # front does not change what is spoken.
      if (substr(text, 1, 1) == "-") text = " " text
      printf "%05d\t%s\n", number + 0, text
    }' "$file" | iconv -c -f CP1250 -t UTF-8)
done

if [ "$made" -gt 0 ]; then
  xargs -0 -n 2 -P "$jobs" espeak-ng -v "$voice" -s 150 -w <"$todo" || {
    echo "make-recordings: espeak-ng failed for some recordings" >&2
    exit 1
  }
fi
rm -f "$unfinished"
echo "make-recordings: $made of $total recordings spoken into $root"
if [ -n "${ZV_RECORDINGS_STAMP:-}" ]; then touch "$ZV_RECORDINGS_STAMP"; fi
