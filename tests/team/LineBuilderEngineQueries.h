#pragma once
#include "team/LineBuilder.h"

// BuildUserLines (team/LineBuilder.h) as it once read the file, one query per list: what the
// builder of today must leave in the file to the byte.
namespace EngineQueryLineBuilder {
void BuildUserLines(LineBuild kind);
}  // namespace EngineQueryLineBuilder
