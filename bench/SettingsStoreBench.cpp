// The settings store's write path: the game saves a key and its check copy together, into a
// store of a few hundred entries. Each save includes the fsyncs, so results depend on the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SettingsStore.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trundelo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void FillStore(platform::SettingsStore& store, int entries) {
  for (int i = 0; i < entries; ++i) {
    store.SetString("entry " + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
  }
}

void BM_SettingsStoreSavePair(benchmark::State& state) {
  BenchFolder folder;
  platform::SettingsStore store(folder.Path());
  FillStore(store, static_cast<int>(state.range(0)));
  std::int64_t coins = 0;
  std::string check;
  for (auto _ : state) {
    ++coins;
    check = std::to_string(coins * 31);
    benchmark::DoNotOptimize(store.SetInt("coins", coins));
    benchmark::DoNotOptimize(store.SetString("coins check", check));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SettingsStoreSavePair)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_SettingsStoreLoad(benchmark::State& state) {
  BenchFolder folder;
  {
    platform::SettingsStore store(folder.Path());
    FillStore(store, static_cast<int>(state.range(0)));
  }
  for (auto _ : state) {
    platform::SettingsStore store(folder.Path());
    benchmark::DoNotOptimize(store.Size());
  }
}
BENCHMARK(BM_SettingsStoreLoad)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
