#pragma once

#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"

#include <QMetaType>

#include <memory>

// Records travel between components by reference, also through QML signals and properties, where
// they are opaque values that only C++ reads.
using TemplatePointer = std::shared_ptr<UserSession>;
using ResultPointer = std::shared_ptr<MatchPlayerDetails>;
using UserSessionPtr = TemplatePointer;

Q_DECLARE_METATYPE(TemplatePointer)
Q_DECLARE_METATYPE(ResultPointer)
