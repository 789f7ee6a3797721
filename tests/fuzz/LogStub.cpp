// The fuzz build links the data sources without the engine; the writer's one
// log line goes nowhere.
#include "platform/core/Log.h"

namespace gorvak {
void Log::Info(std::string_view) {}
void Log::Warning(std::string_view) {}
void Log::Error(std::string_view) {}
void Log::Write(LogLevel, std::string_view) {}
}  // namespace gorvak
