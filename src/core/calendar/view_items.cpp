/*
 * Writes calendar items as JSON in four forms: a month cell, a day-list card, an all-day chip and
 * a time-grid block. common gives the fields every form shares; compact adds the due text, and
 * card builds on compact with a badge, description lines and chips. allDayChip and block each add
 * a tooltip, and block also places and sizes the item from its TimedLayout. Accents are cached per
 * task address for the writer's lifetime, so rows must point into one stable task list.
 */
#include "core/calendar/view_items.h"

#include <sstream>

#include "core/blocks/category_icons.h"
#include "core/calendar/clock_text.h"
#include "core/calendar/item_text.h"
#include "core/tasks/date_format.h"
#include "core/tasks/task_kind.h"

namespace morrowly::calendar {
namespace {

using nlohmann::json;

json orNull(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

// The description as a bulleted list: one entry per non-empty trimmed line.
json descriptionLines(const tasks::Task& task) {
  json lines = json::array();
  if (!task.description) return lines;
  // getline splits on newlines and blank lines are dropped: "a\n\n b " gives ["a", "b"].
  std::istringstream in(*task.description);
  for (std::string line; std::getline(in, line);)
    if (auto trimmed = trimmedText(line)) lines.push_back(*trimmed);
  return lines;
}

json tooltipJson(const Tooltip& tip) { return {{"title", tip.title}, {"body", orNull(tip.body)}}; }

}  // namespace

const tasks::TaskAccent& ItemWriter::accent(const tasks::Task& task) {
  // Every row of a repeating task points at the same task, so its accent is computed on the first
  // call only.
  auto it = accents_.find(&task);
  if (it == accents_.end()) it = accents_.emplace(&task, tasks::taskAccent(task, context_.settings)).first;
  return it->second;
}

json ItemWriter::common(const OccurrenceRow& row) {
  const tasks::Task& task = *row.task;
  const tasks::KindInfo& kind = tasks::kindInfo(task.kind);
  // A named icon is drawn as its glyph; free text (an emoji) goes before a block's title.
  const auto& icon = accent(task).icon;
  return {{"taskId", task.id},
          {"rowKey", row.rowKey},
          {"title", task.title},
          {"kind", tasks::kindName(task.kind)},
          {"kindLabel", kind.label},
          {"kindIcon", kind.icon},
          {"done", task.done},
          {"critical", task.critical},
          {"readOnly", tasks::isIcsTask(task)},
          {"displayDueDate", time::toIso(row.displayDueDate)},
          {"accent", tasks::toJson(accent(task))},
          {"categoryIcon", icon && blocks::findIcon(*icon) ? json(*icon) : json(nullptr)}};
}

json ItemWriter::compact(const OccurrenceRow& row) {
  json item = common(row);
  // The due text comes from the row's own time, so each occurrence of a repeating task shows its
  // own due.
  item["dueText"] = tasks::formatDue(row.displayDueDate, context_.zone, context_.locale);
  return item;
}

json ItemWriter::card(const OccurrenceRow& row) {
  const tasks::Task& task = *row.task;
  json item = compact(row);
  const auto urgency = urgencyText(task);
  // A critical task shows "CRITICAL", a high-priority one "HIGH PRIORITY", and a task with neither
  // gets null.
  item["badge"] = urgency ? json(upperCase(*urgency)) : json(nullptr);
  item["descriptionLines"] = descriptionLines(task);
  // The due text is the first chip, then the block, then each tag prefixed with "#".
  json chips = json::array({item["dueText"]});
  if (task.block) chips.push_back(*task.block);
  for (const auto& tag : task.tags) chips.push_back("#" + tag);
  item["chips"] = std::move(chips);
  return item;
}

json ItemWriter::allDayChip(const OccurrenceRow& row) {
  json item = common(row);
  item["badgeFamily"] = tasks::kindInfo(row.task->kind).badgeFamily;
  // Passing true makes the tooltip read "All day" instead of a clock time.
  item["tooltip"] = tooltipJson(itemTooltip(row, true, context_.zone));
  return item;
}

json ItemWriter::block(const TimedLayout& layout) {
  const OccurrenceRow& row = layout.row;
  const tasks::Task& task = *row.task;
  // Density depends on the block's rounded height, which also sets the title's line count.
  const Density density = blockDensity(layout.range);
  json item = common(row);
  item["startMinute"] = layout.range.startMinute;
  item["endMinuteExclusive"] = layout.range.endMinuteExclusive;
  item["column"] = layout.column;
  item["columnCount"] = layout.columnCount;
  item["density"] = densityName(density);
  item["titleLines"] = titleLines(density);
  // The clock text is the unrounded start, so a block drawn from 9:00 can read 9:05.
  item["timeText"] = clockText(context_.zone.toLocal(row.displayDueDate));
  const auto& icon = accent(task).icon;
  // The complement of categoryIcon: only an icon not found among the named icons becomes a prefix,
  // with a trailing space.
  item["titlePrefix"] = icon && !blocks::findIcon(*icon) ? json(*icon + " ") : json(nullptr);
  // Only detailed blocks have room for details; every other density sends null.
  item["details"] = density == Density::Detailed ? json{{"description", orNull(trimmedDescription(task))},
                                                        {"priority", orNull(priorityText(task))}}
                                                 : json(nullptr);
  item["tooltip"] = tooltipJson(itemTooltip(row, false, context_.zone));
  return item;
}

}  // namespace morrowly::calendar
