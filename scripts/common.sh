# Shared by scripts/run and scripts/test: configure and build one build folder.
# usage: build_tree <folder> <cmake options...>
build_tree() {
  local dir=$1
  shift
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  cmake -S . -B "$dir" -G Ninja -DTRUNDELO_WERROR="$werror" "$@"
  cmake --build "$dir" -j "$(nproc)"
}

# build_tree for scripts/run: short when all is well, everything when not. cmake's configure
# output shows only when it fails; the build shows ninja's own progress (its one status line on a
# terminal, a line every tenth of the way into a pipe or file) and every compiler message.
# usage: build_tree_briefly <folder> <cmake options...>
build_tree_briefly() {
  local dir=$1
  shift
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  local configured
  if ! configured=$(cmake -S . -B "$dir" -G Ninja -DTRUNDELO_WERROR="$werror" "$@" 2>&1); then
    printf '%s\n' "$configured" >&2
    echo "build: configuring $dir failed" >&2
    return 1
  fi
  local status=0
  if [ -t 1 ]; then
    cmake --build "$dir" -j "$(nproc)" || status=$?
  else
    local statusFile
    statusFile=$(mktemp)
    { cmake --build "$dir" -j "$(nproc)" 2>&1 && echo 0 >"$statusFile" || echo $? >"$statusFile"; } | awk '
      /^\[[0-9]+\/[0-9]+\] / {
        split(substr($1, 2), n, "/"); tenth = int(10 * n[1] / n[2])
        if (tenth != shown) { shown = tenth; print "build: " $1; fflush() }
        next
      }
      /^ninja: no work to do\.$/ { next }
      { print; fflush() }'
    status=$(cat "$statusFile")
    rm -f "$statusFile"
  fi
  if [ "$status" -ne 0 ]; then
    echo "build: failed (the errors are above)" >&2
    return "$status"
  fi
}
