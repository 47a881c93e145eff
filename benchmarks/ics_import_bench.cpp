// Reading and importing a large calendar file, side by side with libical parsing the same
// text. The file is generated: 100,000 events mixing UTC times, TZID times, all-day dates
// and floating times, with alarms, escapes and folded lines, shaped like real exports.
//
//   ics_import_bench --benchmark_counters_tabular=true
//
// events_per_second compares the readers (CPU time); peak_per_file_byte is the most memory
// our read, or read and import, held at once (the file's text included) per byte of it.
// The import's figure includes the tasks it leaves in the store.
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include "core/calendar/ics_import.h"
#include "core/state/settings_store.h"
#include "core/tasks/task_store.h"
#include "platform/local_storage.h"
#include "support/fakes.h"

// This file replaces operator new and delete with malloc and free; GCC, seeing the free
// inlined where the standard library deletes a node, takes it for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Live and peak bytes of everything allocated through operator new.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void track(void* p) {
  if (!p) return;
  const std::size_t now = liveBytes += malloc_usable_size(p);
  std::size_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

// Folds a content line at 75 octets, never inside a UTF-8 sequence.
void appendFolded(std::string& out, const std::string& line) {
  std::size_t start = 0, limit = 75;
  while (line.size() - start > limit) {
    std::size_t cut = start + limit;
    while ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line, start, cut - start).append("\r\n ");
    start = cut;
    limit = 74;
  }
  out.append(line, start).append("\r\n");
}

std::string generateCalendar(int events) {
  static const char* const zones[] = {"America/New_York", "Europe/Berlin", "W. Europe Standard Time", "Asia/Tokyo"};
  std::string out =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Morrowly//Benchmark//EN\r\nCALSCALE:GREGORIAN\r\n"
      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\n"
      "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
      "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  char buf[160];
  for (int i = 0; i < events; ++i) {
    const int day = i % 730, hour = 7 + i % 12, minute = (i * 15) % 60;
    // Two years of days from 2025-01-01, written by hand to keep the generator standalone.
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2025 + day / 365, rest = day % 365, month = 0;
    while (rest >= monthDays[month]) rest -= monthDays[month++];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month + 1, rest + 1);
    const std::string date = buf;
    out += "BEGIN:VEVENT\r\n";
    std::snprintf(buf, sizeof buf, "UID:%08x-%04x-4%03x-8000-%012d@bench.example.org\r\n", i * 2654435761u, i & 0xffff,
                  i & 0xfff, i);
    out += buf;
    out += "DTSTAMP:20250101T000000Z\r\n";
    switch (i % 5) {
      case 0:
      case 1:
        std::snprintf(buf, sizeof buf, "DTSTART;TZID=%s:%sT%02d%02d00\r\nDTEND;TZID=%s:%sT%02d%02d00\r\n", zones[i % 4],
                      date.c_str(), hour, minute, zones[i % 4], date.c_str(), hour + 1, minute);
        break;
      case 2:
        std::snprintf(buf, sizeof buf, "DTSTART:%sT%02d%02d00Z\r\nDTEND:%sT%02d%02d00Z\r\n", date.c_str(), hour, minute,
                      date.c_str(), hour + 2, minute);
        break;
      case 3: std::snprintf(buf, sizeof buf, "DTSTART;VALUE=DATE:%s\r\n", date.c_str()); break;
      default:
        std::snprintf(buf, sizeof buf, "DTSTART:%sT%02d%02d00\r\nDURATION:PT45M\r\n", date.c_str(), hour, minute);
    }
    out += buf;
    out += "SUMMARY:" + std::string(i % 7 == 0 ? "Review\\, plan and ship – sprint " : "Team meeting ") +
           std::to_string(i) + "\r\n";
    appendFolded(out, "DESCRIPTION:Agenda for meeting " + std::to_string(i) +
                          ":\\n1. Numbers from last week\\; questions\\n2. Next steps. Join at "
                          "https://meet.example.org/room/" +
                          std::to_string(i * 7919) + " – bring notes.");
    if (i % 3 == 0) out += "LOCATION:Room " + std::to_string(i % 40) + "\\, second floor\r\n";
    if (i % 4 == 0) out += "CATEGORIES:WORK,MEETING\r\n";
    if (i % 10 == 0) out += "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=10\r\n";
    out += "SEQUENCE:0\r\nSTATUS:CONFIRMED\r\nTRANSP:OPAQUE\r\n";
    if (i % 5 < 2) out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    out += "END:VEVENT\r\n";
  }
  out += "END:VCALENDAR\r\n";
  return out;
}

const std::string& calendarText(int events) {
  static const std::string text = generateCalendar(events);
  return text;
}

void BM_MorrowlyRead(benchmark::State& state) {
  const auto& text = calendarText(static_cast<int>(state.range(0)));
  const auto zone = morrowly::time::Zone::named("America/New_York");
  std::size_t events = 0, peak = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    const auto result = morrowly::calendar::readIcsText(text, zone);
    events = result.events.size();
    benchmark::DoNotOptimize(result.events.front());
    peak = std::max(peak, peakBytes.load() - before);
  }
  state.counters["events"] = static_cast<double>(events);
  state.counters["peak_per_file_byte"] = static_cast<double>(text.size() + peak) / static_cast<double>(text.size());
  state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events),
                                                           benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_MorrowlyReadAndImport(benchmark::State& state) {
  using namespace morrowly;
  const auto& text = calendarText(static_cast<int>(state.range(0)));
  const auto zone = time::Zone::named("America/New_York");
  std::size_t imported = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh database file each round: the import lands in the rows the app really writes.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("morrowly-ics-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    auto storage = std::make_unique<platform::LocalStorage>(folder / "morrowly.db");
    auto fakes = std::make_unique<morrowly::fakes::FakeServices>();
    Services services{storage->keyValues(), fakes->health, fakes->clock, fakes->scheduler, fakes->console,
                      fakes->events,        fakes->ids,    fakes->zone,  fakes->locale};
    state::SettingsStore settings(services, false);
    auto tasks = std::make_unique<tasks::TaskStore>(services, settings, storage->taskRows());
    calendar::IntegrationsStore integrations(services);
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    // The app holds the file's text while its worker reads it and lets it go before the
    // events are applied; the copy stands for that text and is not timed.
    auto file = std::make_unique<std::string>(text);
    state.ResumeTiming();

    auto read = calendar::readIcsText(*file, zone);
    state.PauseTiming();
    file.reset();
    state.ResumeTiming();
    calendar::applyIcsImport(std::move(read), *tasks, integrations);
    imported = tasks->tasks().size();

    state.PauseTiming();
    peak = std::max(peak, peakBytes.load() - before);
    tasks.reset();
    storage.reset();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.counters["events"] = static_cast<double>(imported);
  state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(imported),
                                                           benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_LibicalParse(benchmark::State& state) {
  const auto& text = calendarText(static_cast<int>(state.range(0)));
  std::size_t events = 0;
  for (auto _ : state) {
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    events = 0;
    // Take the same fields the import takes, so both sides do the same work.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      const char* uid = icalcomponent_get_uid(event);
      const char* summary = icalcomponent_get_summary(event);
      const icaltimetype start = icalcomponent_get_dtstart(event);
      const icaltimetype end = icalcomponent_get_dtend(event);
      benchmark::DoNotOptimize(icaltime_as_timet_with_zone(start, start.zone) +
                               icaltime_as_timet_with_zone(end, end.zone));
      benchmark::DoNotOptimize(icalcomponent_get_location(event));
      if (uid != nullptr && summary != nullptr) ++events;
    }
    icalcomponent_free(calendar);
  }
  state.counters["events"] = static_cast<double>(events);
  state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events),
                                                           benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

constexpr int kEvents = 100'000;
BENCHMARK(BM_MorrowlyRead)->Arg(kEvents)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MorrowlyReadAndImport)->Arg(kEvents)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibicalParse)->Arg(kEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  track(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (p) liveBytes -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
