/*
 * Defines the marker's constructor out of line, so that constructing one needs the library itself.
 */
#include "library/Dalvenn.h"

Dalvenn::Dalvenn() = default;
