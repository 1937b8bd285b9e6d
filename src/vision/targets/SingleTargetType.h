#pragma once

#include <QtGlobal>

// The paper colour of the single target; stored on the device as 0 and 1. The records' constants
// will carry it; until they are linked here, this is the one definition.
enum class SingleTargetType : qint32 { White = 0, Grey = 1 };
