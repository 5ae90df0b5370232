#pragma once

#include "tools/layoutc/Tokens.h"

namespace layoutc {

/// Reads a kind, with its name, text and options, up to the next "|" or "+".
Widget parseWidget(Tokens& tokens);

} // namespace layoutc
