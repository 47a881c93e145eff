#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morrowly::platform {

// The single-instance id of a window on a data folder: the app's id on the default folder,
// the same id with a suffix derived from the folder elsewhere, so each folder has at most
// one window and the command line finds the window that owns its data.
std::string applicationIdFor(const std::filesystem::path& dataFolder, bool defaultFolder);

// Hands a verb to the window running under `applicationId` and waits for its answer; the
// window prints through this process and gives the exit status. Nothing when no window
// runs (or there is no session bus to find one on).
std::optional<int> forwardToRunningInstance(const std::string& applicationId, const std::vector<std::string>& verb);

}  // namespace morrowly::platform
