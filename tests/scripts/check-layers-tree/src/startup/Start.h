#pragma once

#include "missions/Mission.h"
#include "camera/CameraManager.h"
#include "data/Data.h"
