// libFuzzer's entry point. The build names the target.
#include "faults/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  quorin::test::QUORIN_FUZZ_TARGET(quorin::test::Choices({bytes, size}));
  return 0;
}
