#pragma once

#include "data/records/Constants.h"

// The paper colour of the single target; stored on the device as 0 and 1.
using SingleTargetType = Constants::SingleTargetType;
