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
