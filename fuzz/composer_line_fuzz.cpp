// Any bytes as a line typed into the command bar: reading it, previewing it and completing a
// category in it must not crash or hang, and what the reader promises must hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/blocks/category_token.h"
#include "core/composer/composer_completion.h"
#include "core/composer/composer_preview.h"
#include "core/time/instant.h"

namespace {

using namespace morrowly;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const time::Zone zone = time::Zone::named("America/New_York");
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  static const time::Instant now = *time::parseIsoInstant("2025-03-04T14:30:00.000Z");
  const composer::ComposerEnv env{now, zone, locale};
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const composer::ParsedLine parsed = composer::parseComposerLine(line, env);
  (void)composer::summarySentence(parsed, env);
  (void)composer::composerChips(parsed);
  // Never more hints than the line has characters (a token is at least one), plus the summaries.
  require(parsed.hints.size() <= size + 2);
  if (parsed.dueDate) (void)time::toIso(*parsed.dueDate);
  if (parsed.endDate) (void)time::toIso(*parsed.endDate);

  if (const auto query = composer::categoryQuery(line, parsed)) {
    (void)composer::categoryOptions({"Deep Work", "work"}, *query);
  }
  const std::string value = blocks::cleanCategoryText(line);
  if (const auto token = blocks::categoryToken(value)) {
    // A token the completion writes always reads back as a finished category.
    const blocks::CategoryToken back = blocks::readCategoryToken(*token + " ");
    require(back.complete);
    require(composer::applyCategory(line, value).has_value());
  }
  if (line.starts_with("@@")) {
    const blocks::CategoryToken token = blocks::readCategoryToken(line);
    require(token.length <= size);
  }
  (void)composer::parseWhen(line, env);
  (void)composer::parseWhenRange(line, env);
  return 0;
}
