#pragma once

#include <random>

#include "core/base/services.h"

namespace morrowly::platform {

// Version-4 UUIDs from a generator seeded by the system's entropy source.
class RandomIds : public IdGenerator {
 public:
  RandomIds();
  std::string uuidV4() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace morrowly::platform
