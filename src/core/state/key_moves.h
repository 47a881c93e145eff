#pragma once

#include <string_view>

namespace morrowly {
class KeyValueStore;
}

namespace morrowly::state {

// Copies the document under `from` to `to` and removes `from`, unless `to` already
// holds a value or `from` holds nothing. Storage errors end it silently.
void moveKey(KeyValueStore& storage, std::string_view from, std::string_view to);

// The four whole documents of the former product name, moved before any store reads.
void moveLegacyDocuments(KeyValueStore& storage);

}  // namespace morrowly::state
