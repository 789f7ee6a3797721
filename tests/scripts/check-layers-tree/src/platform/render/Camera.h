#pragma once

#include "platform/core/Log.h"
#include "platform/window/Window.h"
