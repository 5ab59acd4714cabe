#!/usr/bin/env bash
# The score server side by side with the PHP reference peer (nginx + php-fpm + SQLite), in one
# run, with the peer's own load script: 1 post for every 3 list requests, 64 connections, wrk.
# Measures trundelo-server on SQLite, then on PostgreSQL (a throw-away cluster), then the peer, and
# prints throughput, 99th-percentile latency and the ratio to the peer.
# usage: server/bench/bench.sh [SECONDS] [CONNECTIONS]
# Needs `scripts/setup --bench` (wrk, nginx, php-fpm) and root (the peer runs php-fpm as www-data).
set -euo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-10}
conns=${2:-64}
# The peer sits beside the repository (../shared), or beside a worktree's parent.
peer=${TRUNDELO_PEER:-}
for candidate in ../shared/peers/php-score ../../shared/peers/php-score; do
  [ -z "$peer" ] && [ -f "$candidate/bench.sh" ] && peer=$(cd "$candidate" && pwd)
done
[ -f "$peer/bench.sh" ] || { echo "bench: the PHP peer is not found (set TRUNDELO_PEER to its folder)" >&2; exit 1; }
for tool in wrk nginx php-fpm8.2; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "bench: $tool missing: run scripts/setup --bench" >&2; exit 1; }
done
source scripts/common.sh
if [ ! -f build/build.ninja ]; then build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; fi
cmake --build build --target trundelo-server >/dev/null
server=build/server/trundelo-server

work=$(mktemp -d)
pgdir=$(mktemp -d)  # its own, so that the postgres user can reach it
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  scripts/pg-temp stop "$pgdir" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# serve NAME [server flags...]: starts trundelo-server on a free port, runs the peer's load script
# against it, keeps its output in $work/NAME.txt.
serve() {
  local name=$1 port
  shift
  port=$((20000 + RANDOM % 30000))
  "$server" --listen "127.0.0.1:$port" --data "$work/data-$name" --posts-per-minute 0 --log-level warn "$@" \
    2>"$work/$name.log" &
  pid=$!
  for _ in $(seq 1 200); do curl -sf "http://127.0.0.1:$port/health" >/dev/null && break; sleep 0.05; done
  bash "$peer/bench.sh" "http://127.0.0.1:$port" "$secs" "$conns" | tee "$work/$name.txt"
  kill "$pid"
  wait "$pid" || true
  pid=""
}

echo "== trundelo-server, SQLite"
serve sqlite
echo "== trundelo-server, PostgreSQL"
url=$(scripts/pg-temp start "$pgdir")
serve postgresql --database "$url"
scripts/pg-temp stop "$pgdir"
echo "== PHP peer (nginx + php-fpm + SQLite)"
bash "$peer/bench.sh" "" "$secs" "$conns" | tee "$work/peer.txt"

rate() { awk '/Requests\/sec/ {print $2}' "$1"; }
# wrk prints the 99th percentile as 850.00us, 5.41ms or 1.12s: in milliseconds.
p99() {
  awk '/ 99%/ {v = $2; if (v ~ /us$/) {sub(/us$/, "", v); v /= 1000} else if (v ~ /ms$/) {sub(/ms$/, "", v)}
       else if (v ~ /s$/) {sub(/s$/, "", v); v *= 1000}; printf "%.2f", v}' "$1"
}
errors() { grep -E 'Non-2xx|Socket errors' "$1" | tr -s ' ' | sed 's/^ //' | paste -sd ';' - || true; }
peer_rate=$(rate "$work/peer.txt")
echo
echo "== $secs s, $conns connections, 1 post : 3 lists ($(nproc) hardware threads, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-28s %12s %10s %8s  %s\n' "server" "requests/s" "p99 ms" "x peer" "errors"
for name in sqlite postgresql peer; do
  label=$([ "$name" = peer ] && echo "PHP peer" || echo "trundelo-server ($name)")
  printf '%-28s %12.0f %10s %8.1f  %s\n' "$label" "$(rate "$work/$name.txt")" "$(p99 "$work/$name.txt")" \
    "$(awk -v a="$(rate "$work/$name.txt")" -v b="$peer_rate" 'BEGIN {print a / b}')" "$(errors "$work/$name.txt")"
done
