#pragma once

#include "camera/CameraManager.h"
#include "../data/Data.h"
