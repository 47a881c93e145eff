#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace morrowly::blocks {

// An icon the pickers offer: its identifier names the glyph it shows.
struct IconEntry {
  std::string_view id;
  std::string_view label;
  std::array<std::string_view, 3> words;
};

inline constexpr std::array<IconEntry, 20> kIconTable = {{
    {"briefcase", "Work", {"job", "office", "career"}},
    {"home", "Home", {"house", "chores", "family"}},
    {"school", "School", {"class", "study", "college"}},
    {"book", "Reading", {"learn", "read", "books"}},
    {"library", "Research", {"notes", "writing", "reference"}},
    {"code", "Coding", {"dev", "software", "programming"}},
    {"laptop", "Computer", {"digital", "screen", "online"}},
    {"calendar", "Planning", {"schedule", "routine", "events"}},
    {"cash", "Finance", {"money", "budget", "bills"}},
    {"heart", "Health", {"wellness", "self care", "care"}},
    {"medical", "Medical", {"doctor", "appointment", "meds"}},
    {"barbell", "Workout", {"gym", "exercise", "training"}},
    {"fitness", "Fitness", {"run", "cardio", "movement"}},
    {"flower", "Personal", {"life", "self", "growth"}},
    {"people", "Social", {"friends", "family", "community"}},
    {"music", "Music", {"creative", "practice", "audio"}},
    {"palette", "Creative", {"design", "art", "maker"}},
    {"build", "Errands", {"repair", "maintenance", "admin"}},
    {"car", "Travel", {"commute", "drive", "trip"}},
    {"gamepad", "Fun", {"hobby", "play", "games"}},
}};

// The table entry of an identifier, or null for any other icon text.
const IconEntry* findIcon(std::string_view id);

// Entries whose label, identifier and search words contain the query (trimmed, without
// regard to case), in table order; a blank query gives the whole table.
std::vector<IconEntry> searchIcons(std::string_view query);

}  // namespace morrowly::blocks
