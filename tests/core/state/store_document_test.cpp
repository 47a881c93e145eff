/*
 * Tests StoreDocument, which reads and writes one key as a {state, version} JSON document and
 * reports trouble through StorageHealth. FailingStorage extends the in-memory store so that reads,
 * writes and keepAside can each be made to fail on their own. over wraps any storage in a Services
 * bundle that reuses the other fakes. The central rule is that a document read rejects must be
 * kept aside before any write may replace it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state/key_value_store.h"
#include "core/state/store_document.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using morrowly::state::StoreDocument;

namespace {

constexpr const char* kKey = "morrowly-pomodoro";

std::string document(const json& state, int version = 0) { return json{{"state", state}, {"version", version}}.dump(); }

// Storage whose parts can fail one at a time, as a full disk or a damaged file does.
class FailingStorage : public MemoryKeyValueStore {
 public:
  // Each flag breaks one operation independently of the others. readError, when set, is returned
  // as the read's error text in place of the stored value.
  bool refuseWrites = false;
  bool refuseKeepAside = false;
  std::optional<std::string> readError;

  Result<std::optional<std::string>> readItem(std::string_view key) override {
    if (readError) return Error{*readError};
    return MemoryKeyValueStore::readItem(key);
  }
  bool setItem(std::string_view key, std::string_view value) override {
    return !refuseWrites && MemoryKeyValueStore::setItem(key, value);
  }
  // Gives failure text only while writes are refused; that is the text health.problem() is
  // expected to carry.
  std::string lastError() const override { return refuseWrites ? "database or disk is full" : ""; }
  std::optional<std::string> keepAside(std::string_view key, std::string_view text) override {
    if (refuseKeepAside) return std::nullopt;
    return MemoryKeyValueStore::keepAside(key, text);
  }
};

Services over(KeyValueStore& storage, fakes::FakeServices& fake) {
  return {storage,     fake.health, fake.clock, fake.scheduler, fake.console,
          fake.events, fake.ids,    fake.zone,  fake.locale};
}

// The members are declared in this order so that fake and storage exist before over binds them
// into services.
struct DocumentTest : ::testing::Test {
  fakes::FakeServices fake;
  FailingStorage storage;
  Services services = over(storage, fake);
};

}  // namespace

// Five unusable documents are tried: truncated JSON, nesting 70,000 levels deep, a non-object, a
// non-object state and version 1. Each must make read return false, keep the raw text aside once
// under its key, and raise one notice that names the reason. After that, a write replaces the text
// and leaves health ok.
TEST(StoreDocument, AnUnusableDocumentIsKeptAsideAndToldOfBeforeAnythingWritesOverIt) {
  const struct {
    std::string stored;
    std::string why;
  } cases[] = {
      {R"({"state":{"phase":"focus")", "not valid JSON"},
      {std::string(70'000, '[') + std::string(70'000, ']'), "levels deep"},
      {"[1,2]", "not a JSON object"},
      {R"({"state":"focus","version":0})", "no state object"},
      {document({{"phase", "break"}}, 1), "another version"},
  };
  // Fresh storage and fakes for each case keep the kept-aside list and the notices from building
  // up across cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FailingStorage storage;
    fakes::FakeServices fake;
    Services services = over(storage, fake);
    storage.setItem(kKey, c.stored);
    StoreDocument doc(services, kKey);

    EXPECT_FALSE(doc.read());
    ASSERT_EQ(storage.keptAside().size(), 1u);
    EXPECT_EQ(storage.keptAside()[0], std::make_pair(std::string(kKey), c.stored));
    ASSERT_EQ(fake.health.notices().size(), 1u);
    EXPECT_NE(fake.health.notices()[0].find(c.why), std::string::npos) << fake.health.notices()[0];
    EXPECT_NE(fake.health.notices()[0].find("kept aside in memory"), std::string::npos);

    // The next change may replace it: the original is safe aside.
    EXPECT_TRUE(doc.write({{"phase", "focus"}}));
    EXPECT_EQ(storage.getItem(kKey), document({{"phase", "focus"}}));
    EXPECT_TRUE(fake.health.ok());
  }
}

// When the text cannot be kept aside, the write is refused and the broken text stays in place.
// Health ends with one failure, one notice and not ok.
TEST_F(DocumentTest, ADocumentThatCannotBeKeptAsideIsNeverOverwritten) {
  storage.refuseKeepAside = true;
  storage.setItem(kKey, "{broken");
  StoreDocument doc(services, kKey);
  EXPECT_FALSE(doc.read());
  EXPECT_FALSE(doc.write({{"phase", "focus"}}));
  EXPECT_EQ(storage.getItem(kKey), "{broken");
  EXPECT_EQ(fake.health.failures(), 1u);
  EXPECT_FALSE(fake.health.ok());
  EXPECT_EQ(fake.health.notices().size(), 1u);
}

// A read error from storage itself is shown in the notice, but nothing is kept aside.
TEST_F(DocumentTest, AValueTheStorageCannotReadIsReportedAndNotKeptAside) {
  storage.setItem(kKey, document({{"phase", "break"}}));
  storage.readError = "the data file is damaged (database disk image is malformed)";
  EXPECT_FALSE(StoreDocument(services, kKey).read());
  EXPECT_TRUE(storage.keptAside().empty());
  ASSERT_EQ(fake.health.notices().size(), 1u);
  EXPECT_NE(fake.health.notices()[0].find("malformed"), std::string::npos);
}

// A refused write leaves health not ok, with the storage's lastError text in problem. The next
// successful write makes health ok again, though the failure count stays. A state nested 600
// arrays deep is refused as a second failure, and the previous document remains.
TEST_F(DocumentTest, EveryWriteReportsWhetherItWasStored) {
  StoreDocument doc(services, kKey);
  storage.refuseWrites = true;
  EXPECT_FALSE(doc.write({{"phase", "focus"}}));
  EXPECT_FALSE(fake.health.ok());
  EXPECT_NE(fake.health.problem().find("database or disk is full"), std::string::npos);
  EXPECT_FALSE(storage.getItem(kKey));

  storage.refuseWrites = false;
  EXPECT_TRUE(doc.write({{"phase", "focus"}}));
  EXPECT_TRUE(fake.health.ok());
  EXPECT_EQ(fake.health.failures(), 1u);

  // A state that could not be read back is not written.
  json deep = 1;
  for (std::size_t i = 0; i < 600; ++i) deep = json::array({deep});
  EXPECT_FALSE(doc.write({{"phase", deep}}));
  EXPECT_EQ(fake.health.failures(), 2u);
  EXPECT_EQ(storage.getItem(kKey), document({{"phase", "focus"}}));
}

// writeFailed is called once before the document exists, and each of the two writes adds one
// failure, giving 3. problem keeps the text given at the start.
TEST(StoreDocumentOnUnavailableStorage, EachChangeFailsWithTheReasonGivenAtStart) {
  fakes::FakeServices fake;
  MemoryKeyValueStore unavailable(false);
  Services services = over(unavailable, fake);
  fake.health.writeFailed("The data file could not be opened (file is not a database)");
  StoreDocument doc(services, kKey);
  EXPECT_FALSE(doc.write({{"phase", "focus"}}));
  EXPECT_FALSE(doc.write({{"phase", "break"}}));
  EXPECT_EQ(fake.health.failures(), 3u);
  EXPECT_EQ(fake.health.problem(), "The data file could not be opened (file is not a database)");
}
