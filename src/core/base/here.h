#pragma once

#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/zone.h"

namespace morrowly {

namespace time {
class UserLocale;
}

// Where and when an operation runs: now, taken once for the whole operation, in the
// machine's zone and the user's locale. Rules receive it; none looks the zone or the
// locale up for itself.
struct Here {
  time::Instant now;
  const time::Zone& zone;
  const time::UserLocale& locale;

  time::LocalDate today() const { return time::localDateOf(now, zone); }
};

}  // namespace morrowly
