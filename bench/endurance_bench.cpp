// A hundred battles, and a hundred resets, in a row: what is left after the last against after the first.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "faults/endurance.h"

namespace quorin::test {
namespace {

double heap_megabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void endurance(benchmark::State& state, Census (*round)(Phone&)) {
  World world;
  Phone phone(world);
  phone.log_in();
  const Census first = round(phone);
  state.counters["first_heap_mb"] = heap_megabytes();
  int differing = 0;
  while (state.KeepRunning()) differing += round(phone) != first;
  state.counters["last_heap_mb"] = heap_megabytes();
  state.counters["rounds_with_other_counts"] = differing;
}

BENCHMARK_CAPTURE(endurance, battles, battle_round)->Iterations(99)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(endurance, resets, reset_round)->Iterations(99)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin::test
