#pragma once

#include "interface/Panel.h"
#include "startup/Start.h"
