#pragma once

#include <nlohmann/json.hpp>

namespace morrowly::sounds {

// Everything the audio settings page shows of the settings state:
// {enabled, volume, selected, subtitle, groups [{label, options [{value, label}]}],
//  imported [{id, ref, name, status, selected, canPreview}], emptyText, note}.
nlohmann::json audioPageView(const nlohmann::json& settings);

}  // namespace morrowly::sounds
