#pragma once

#include "data/Data.h"
#include "platform/render/Camera.h"
