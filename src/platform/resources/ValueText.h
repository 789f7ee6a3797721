#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/FieldValue.h"
#include "platform/resources/ContentLexer.h"

namespace gorvak {

// Reads the value of one setting, "position = 1 0 -2", from the pieces after
// the "=" up to the end of the line, a ";" or a "}" (left for the caller).
// `what` names the setting for messages ("the field intensity of Light").
// Throws ContentError at the value when it is not of the kind asked for.
FieldValue ReadValue(ValueKind kind, const std::vector<Token>& tokens, std::size_t& pos, const std::string& what,
                     const std::string& file);

}  // namespace gorvak
