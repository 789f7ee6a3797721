#pragma once

// Named enumerations live with the field tables in the host's core.
#include "platform/core/EnumNames.h"
