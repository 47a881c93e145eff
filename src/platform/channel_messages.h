#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/verb_result.h"

namespace morrowly::platform {

// What passes over a data folder's channel, as serialized GVariants: the request is the
// verb and its arguments as byte strings (no verb asks the window to come forward), the
// reply the exit status and the bytes of standard output and standard error, so text in
// any encoding arrives exactly as it was written. Decoding refuses anything that is not
// a message of the expected shape.
std::string encodeRequest(const std::vector<std::string>& verb);
std::optional<std::vector<std::string>> decodeRequest(std::string_view bytes);

std::string encodeReply(const VerbResult& reply);
std::optional<VerbResult> decodeReply(std::string_view bytes);

}  // namespace morrowly::platform
