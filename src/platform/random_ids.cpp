/*
 * Makes version 4 UUID strings from a random engine seeded once from std::random_device.
 */
#include "platform/random_ids.h"

#include <cstdio>

namespace morrowly::platform {

RandomIds::RandomIds() {
  std::random_device device;
  // Eight draws from random_device together seed the engine.
  std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
  engine_.seed(seed);
}

std::string RandomIds::uuidV4() {
  std::uint64_t hi = engine_(), lo = engine_();
  hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
  lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // RFC 4122 variant
  char buf[40];
  // The groups of 8, 4, 4, 4 and 12 hex digits come from hi's top 32, middle 16 and low 16 bits,
  // then lo's top 16 and low 48 bits.
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
  return buf;
}

}  // namespace morrowly::platform
