#!/usr/bin/env bash
# The leaderboard page as a browser draws it: a server with known rows, the page loaded in headless
# Chromium, the drawn rows checked in the DOM it ends with, and a screenshot.
# usage: leaderboard_page_test.sh SERVER_BINARY WORK_DIR [SCREENSHOT]
# Exits 77 (skipped) when Chromium is missing, unless CI is set: then a missing browser fails.
set -euo pipefail
server=$1
work=$2
shot=${3:-$work/leaderboard.png}
browser=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ]; then
  if [ -n "${CI:-}" ]; then echo "page test: chromium not found (scripts/setup installs it)" >&2; exit 1; fi
  echo "page test: chromium not found, skipped"; exit 77
fi
rm -rf "$work"; mkdir -p "$work"
# A random free port: another process may hold the one drawn, so a server that cannot listen is
# started again on another.
pid=""
trap '[ -n "$pid" ] && { kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; }' EXIT
for attempt in $(seq 1 10); do
  port=$((30000 + RANDOM % 20000))
  "$server" --listen "127.0.0.1:$port" --data "$work/data" --threads 1 --log-level warn 2>"$work/server.log" &
  pid=$!
  base="http://127.0.0.1:$port"
  for _ in $(seq 1 100); do
    curl -sf "$base/health" >/dev/null && break 2
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; pid=""
  [ "$attempt" -lt 10 ] || { echo "page test: the server did not start: $(cat "$work/server.log")" >&2; exit 1; }
done

post() {
  curl -sf --data-urlencode table=useTrundelo --data-urlencode "idUser=$1" --data-urlencode "name=$2" \
    --data-urlencode "avatar=$3" --data-urlencode "score=$4" --data-urlencode "country=$5" \
    --data-urlencode win=0 --data-urlencode lose=0 --data-urlencode fail=0 "$base/PostScoreTrundelo.php"
}
[ "$(post d1 Ann Null 120 VN)" = Done ]
[ "$(post d2 'Bob <b>bold</b>' "$base/no-such-picture.png" 90 VN)" = Done ]
[ "$(post d3 'Chloé' Null 300 FR)" = Done ]
[ "$(post d4 'Dũng' Null 75 VN)" = Done ]

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --hide-scrollbars "--user-data-dir=$work/profile"
       --window-size=900,700 --virtual-time-budget=4000)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
"$browser" "${flags[@]}" --dump-dom "$base/?country=VN" >"$work/dom.html" 2>"$work/chromium.log"
"$browser" "${flags[@]}" "--screenshot=$shot" "$base/?country=VN" >/dev/null 2>>"$work/chromium.log"

fail() { echo "page test: $1" >&2; echo "--- DOM:" >&2; cat "$work/dom.html" >&2; exit 1; }
# The world board: every player, best first, names as text (the markup in Bob's name is not markup).
board() { perl -0777 -ne 'print $1 if /<ol id="'"$1"'">(.*?)<\/ol>/s' "$work/dom.html"; }
world=$(board world)
names=$(grep -o 'class="name">[^<]*' <<<"$world" | sed 's/class="name">//' | tr '\n' '|' || true)
[ "$names" = "Chloé|Ann|Bob &lt;b&gt;bold&lt;/b&gt;|Dũng|" ] || fail "world board names: $names"
grep -q '<b>bold' "$work/dom.html" && fail "a player's name was drawn as markup"
grep -q '>300<' <<<"$world" || fail "world board lacks the score 300"
grep -q 'title="FR"' <<<"$world" || fail "world board lacks France's code"
# The country board: Vietnam only, ranked.
country=$(board countryBoard)
cnames=$(grep -o 'class="name">[^<]*' <<<"$country" | sed 's/class="name">//' | tr '\n' '|' || true)
[ "$cnames" = "Ann|Bob &lt;b&gt;bold&lt;/b&gt;|Dũng|" ] || fail "country board names: $cnames"
# Bob's address is no picture: his row falls back to his initial.
grep -q 'img' <<<"$world" && fail "a broken picture stayed on the board"
grep -q 'Updated' "$work/dom.html" || fail "the page did not finish loading"
[ -s "$shot" ] || fail "no screenshot"
echo "page test: the boards show what the server holds ($shot)"
