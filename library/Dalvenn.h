#pragma once

#include "library/Export.h"

/// The library's marker: a host constructs one to be sure that the library is linked and loaded.
class DALVENN_EXPORT Dalvenn
{
public:
    Dalvenn();
};
