#pragma once

#include "platform/core/Log.h"
#include "platform/app/Engine.h"
#include "nlohmann/json.hpp"
