#pragma once

#include <nlohmann/json.hpp>

namespace gorvak {

// The results panel as the end-of-run report shows it, while it is shown:
// each line's text (null while the line is still hidden), the checks shown
// with their texts and whether they were met, the buttons offered, where
// the focus is and whether the sequence has ended. Null while no results
// panel is shown.
nlohmann::ordered_json ResultsReport();

}  // namespace gorvak
