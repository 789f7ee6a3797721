#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// Advertising as the end-of-run report shows it: the service ("none" or
// "local"), the ad showing (null or its kind), how many were shown, what is
// loaded, whether the last request was non-personalised, and the five keys
// the ads, the consent and the rating store. Null without an AdsScript.
nlohmann::ordered_json AdsReport();

}  // namespace gorvak
