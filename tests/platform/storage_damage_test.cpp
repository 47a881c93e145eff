// Damaged data on real database files: what can be read is read, what cannot is kept
// (aside, or in a copy of the file) and the person is told where; nothing is written over it.
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

#include "core/tasks/task_document.h"
#include "platform/task_storage_fixture.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::tasks;
using morrowly::testing::seedDocument;
using morrowly::testing::TaskStorageRun;
using morrowly::testing::TempDatabase;
namespace fs = std::filesystem;

namespace {

// The given title overrides any title in `more`; value() assumes readTaskInput accepts the fields,
// so a test passing fields it rejects stops here rather than adding a task.
TaskInput titled(const std::string& title, json more = json::object()) {
  more["title"] = title;
  return readTaskInput(more).value();
}

// Reads the whole file in binary mode, so a byte-for-byte comparison with a copy is exact; a file
// that cannot be opened yields an empty string.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks only at the folder's own entries and skips SQLite's -wal and -shm side files, so a copy's
// journal files are never counted as extra copies.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(entry.path());
  }
  return found;
}

// A second, plain connection for what the program never does itself: look at pages, spoil values.
class RawFile {
 public:
  explicit RawFile(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawFile() { sqlite3_close(db_); }
  // Runs one statement and collects column 0 of each row as a 64-bit integer; statements that
  // return no rows, such as an UPDATE, give an empty vector. The EXPECTs record a failed prepare
  // or step without ending the test.
  std::vector<std::int64_t> integers(const std::string& sql, const std::string& text = "") {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    // Only non-empty text is bound, always to the first parameter; SQLITE_TRANSIENT makes SQLite
    // take its own copy before the string goes away.
    if (!text.empty()) sqlite3_bind_text(stmt, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    std::vector<std::int64_t> out;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) out.push_back(sqlite3_column_int64(stmt, 0));
    // The loop stops on the first result that is not a row, so anything other than SQLITE_DONE
    // here is an error from the step.
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return out;
  }

 private:
  // Owned by this object and closed in the destructor, so each RawFile should be a short-lived
  // temporary that never outlives the file.
  sqlite3* db_ = nullptr;
};

// Fills one page of the file with random bytes, as a failing disk might.
void spoilPage(const fs::path& file, std::int64_t page) {
  // The page size comes from the file itself rather than being assumed.
  const std::int64_t size = RawFile(file).integers("PRAGMA page_size").at(0);
  // Opening for both input and output keeps the existing bytes; an output-only stream would
  // truncate the file.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // Page numbers start at 1, so page N begins at (N-1)*size: page 3 of 4096-byte pages starts at
  // byte 8192.
  out.seekp((page - 1) * size);
  // Seeding from the page number makes the same page always receive the same noise, so a failure
  // repeats from run to run.
  std::mt19937 random(static_cast<unsigned>(page));
  for (std::int64_t i = 0; i < size; ++i) out.put(static_cast<char>(random()));
}

// `count` seeded tasks stored as rows, the file closed (its log folded in).
void seedRows(const fs::path& file, int count) {
  fakes::FakeServices fake;
  TaskStorageRun run(file, fake);
  // The document goes in through the plain key-value table before any task store exists, so open()
  // finds it in that form.
  run.storage.keyValues().setItem(kTasksKey, seedDocument(count));
  run.open().setLastPulledAt("2025-01-01T00:00:00.000Z");  // the first change moves the document into rows
}

}  // namespace

TEST(DamagedStorage, ADamagedPageOfTaskRowsLosesOnlyItsRowsAndTheFileIsKept) {
  TempDatabase db;
  // 5001 tasks give well over 20 leaf pages, so a page from the middle can be spoiled while the
  // first and last rows stay readable.
  constexpr int kCount = 5001;
  seedRows(db.file(), kCount);
  // dbstat lists every page of each table; leaf pages are the ones that hold the rows.
  const auto leaves = RawFile(db.file()).integers(
      "SELECT pageno FROM dbstat WHERE name = 'task_rows' AND pagetype = 'leaf'");
  ASSERT_GT(leaves.size(), 20u);
  spoilPage(db.file(), leaves[leaves.size() / 2]);
  // Taken before the program opens the file, so it can show the damaged copy was made before any
  // write.
  const std::string damaged = bytesOf(db.file());

  std::size_t read = 0;
  {
    fakes::FakeServices fake;
    TaskStorageRun run(db.file(), fake);
    auto& store = run.open();
    read = store.tasks().size();
    EXPECT_LT(read, std::size_t{kCount});
    // At most 100 rows may be lost: 4901 < read < 5001.
    EXPECT_GT(read, std::size_t{kCount - 100});  // one page's rows, not the rest of the table
    EXPECT_EQ(store.tasks().front().title, "Seeded task 0");
    EXPECT_EQ(store.tasks().back().title, "Seeded task 5000");
    // A value kept outside the spoiled page still reads normally.
    EXPECT_EQ(store.lastPulledAt(), "2025-01-01T00:00:00.000Z");

    const auto copies = filesStartingWith(db.folder(), "morrowly.db.damaged-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(bytesOf(copies[0]), damaged);  // copied before anything wrote
    ASSERT_EQ(fake.health.notices().size(), 1u);
    EXPECT_NE(fake.health.notices()[0].find("could not be read"), std::string::npos);
    EXPECT_NE(fake.health.notices()[0].find(copies[0].string()), std::string::npos);

    // Writing after the damage must still succeed; the health service would record a failed store.
    store.addTask(titled("After the damage"));
    EXPECT_TRUE(fake.health.ok()) << fake.health.problem();
  }
  // A second start must load the survivors plus the new task and raise no notice, since the damage
  // was already set aside.
  fakes::FakeServices fake;
  TaskStorageRun again(db.file(), fake);
  EXPECT_EQ(again.open().tasks().size(), read + 1);
  EXPECT_EQ(again.store->tasks().back().title, "After the damage");
  EXPECT_TRUE(fake.health.notices().empty());
  // The rows that could not be read were set aside in the file, never deleted.
  EXPECT_EQ(RawFile(db.file()).integers("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'task_rows_damaged_%'"),
            std::vector<std::int64_t>{1});
}

TEST(DamagedStorage, ADamagedDocumentIsReportedAndTheFileCopiedBeforeAnyWrite) {
  TempDatabase db;
  // 200,000 bytes is far larger than a page, so the value runs over a chain of overflow pages in
  // the kv table.
  const std::string sound(200'000, 'A');  // a custom sound spans many overflow pages
  {
    fakes::FakeServices fake;
    TaskStorageRun run(db.file(), fake);
    run.settings.addCustomSound({{"id", "s"}, {"name", "S"}, {"dataUrl", "data:audio/mpeg;base64," + sound}});
  }
  const auto overflow = RawFile(db.file()).integers(
      "SELECT pageno FROM dbstat WHERE name = 'kv' AND pagetype = 'overflow'");
  ASSERT_GT(overflow.size(), 2u);
  // Spoiling a page in the middle of the chain breaks the value without touching the row that
  // points to it.
  spoilPage(db.file(), overflow[overflow.size() / 2]);
  const std::string damaged = bytesOf(db.file());

  fakes::FakeServices fake;
  TaskStorageRun run(db.file(), fake);
  // The unreadable settings come back with no custom sounds.
  EXPECT_EQ(run.settings.state()["customSounds"], json::array());
  const auto copies = filesStartingWith(db.folder(), "morrowly.db.damaged-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytesOf(copies[0]), damaged);
  ASSERT_EQ(fake.health.notices().size(), 1u);
  EXPECT_NE(fake.health.notices()[0].find("settings could not be read"), std::string::npos);
  EXPECT_NE(fake.health.notices()[0].find(copies[0].string()), std::string::npos);
}

// Each case writes one bad value into one column of the row titled "Two": text that is not JSON,
// JSON of the wrong shape, an unknown frequency, an unclosed object, and nesting 70,000 levels
// deep.
TEST(DamagedStorage, ARowWithAnUnreadableValueLoadsWithoutItAndTheRowIsKeptAside) {
  const struct {
    const char* column;
    std::string value;
  } cases[] = {
      {"tags", "not json"},
      {"tags", "[1, 2]"},
      {"recurrence", R"({"frequency":"fortnightly"})"},
      {"children_tasks", "{"},
      {"extra", std::string(70'000, '[') + std::string(70'000, ']')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    TempDatabase db;
    {
      fakes::FakeServices fake;
      TaskStorageRun run(db.file(), fake);
      auto& store = run.open();
      store.addTask(titled("One"));
      store.addTask(titled(
          "Two", {{"tags", {"a"}}, {"dueDate", "2025-03-01T14:00:00.000Z"}, {"recurrence", {{"frequency", "daily"}}}}));
      store.addTask(titled("Three"));
    }
    // The column name is pasted into the SQL, and the bad value is bound as ?1.
    RawFile(db.file()).integers(std::string("UPDATE task_rows SET ") + c.column + " = ?1 WHERE title = 'Two'", c.value);

    // Two starts: the second must reuse the one kept file, yet each start raises its own notice
    // pointing at it.
    for (int start = 0; start < 2; ++start) {
      fakes::FakeServices fake;
      TaskStorageRun run(db.file(), fake);
      // All three tasks still load; only the bad value is dropped.
      ASSERT_EQ(run.open().tasks().size(), 3u);
      const auto kept = filesStartingWith(db.folder(), "morrowly-tasks.unreadable-");
      ASSERT_EQ(kept.size(), 1u);  // once per damaged content, however often it is met
      const json rows = json::parse(bytesOf(kept[0]));
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0]["title"], "Two");
      // The kept row holds the raw text exactly as it was stored.
      EXPECT_EQ(rows[0][c.column], c.value);
      ASSERT_EQ(fake.health.notices().size(), 1u);
      EXPECT_NE(fake.health.notices()[0].find(kept[0].string()), std::string::npos);
    }
  }
}

TEST(DamagedStorage, AnUnreadableDocumentIsKeptBesideTheDatabaseBeforeItIsReplaced) {
  TempDatabase db;
  // A truncated JSON document that cannot be parsed.
  const std::string broken = R"({"state":{"theme":"dark","zoomLevel":1.2)";
  {
    // Written straight to the key-value table, skipping the settings store that would refuse it.
    platform::LocalStorage storage(db.file());
    storage.keyValues().setItem("morrowly-settings", broken);
  }
  fakes::FakeServices fake;
  TaskStorageRun run(db.file(), fake);
  const auto kept = filesStartingWith(db.folder(), "morrowly-settings.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  // The unreadable text is kept byte for byte, in a file named after its key.
  EXPECT_EQ(bytesOf(kept[0]), broken);
  ASSERT_EQ(fake.health.notices().size(), 1u);
  EXPECT_NE(fake.health.notices()[0].find(kept[0].string()), std::string::npos);
  // Only after it has been kept may the document be replaced; the new one must store and parse.
  run.settings.setTheme("light");
  EXPECT_TRUE(fake.health.ok());
  EXPECT_EQ(json::parse(*run.storage.keyValues().getItem("morrowly-settings"))["state"]["theme"], "light");
}

TEST(DamagedStorage, AFileThatIsNoDatabaseIsLeftAsItIsAndCopiedOnce) {
  TempDatabase db;
  // 64 KiB of seeded noise that no database header can match.
  std::string noise(64 * 1024, '\0');
  std::mt19937 random(5);
  for (auto& byte : noise) byte = static_cast<char>(random());
  std::ofstream(db.file(), std::ios::binary) << noise;

  // Opened twice: each start reports the file unavailable and points to a copy holding the same
  // bytes.
  for (int start = 0; start < 2; ++start) {
    platform::LocalStorage storage(db.file());
    EXPECT_FALSE(storage.available());
    ASSERT_TRUE(storage.damagedCopy());
    ASSERT_TRUE(storage.damagedCopy()->ok()) << storage.damagedCopy()->error();
    EXPECT_EQ(bytesOf(storage.damagedCopy()->value()), noise);
  }
  // The original is never rewritten, and two starts still leave a single copy.
  EXPECT_EQ(bytesOf(db.file()), noise);
  EXPECT_EQ(filesStartingWith(db.folder(), "morrowly.db.damaged-").size(), 1u);
}
