#pragma once

#include "platform/render/Camera.h"
#include "platform/window/Window.h"
