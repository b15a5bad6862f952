#pragma once
/// Writes a spline definition back as SVG path data, on the file's y-down page: a move to the
/// first point, one cubic curve per following point (the previous out-handle, the in-handle, the
/// point) and "Z" when closed. Reading the text again gives the same points and handles, to the
/// last bit of each float: the check that a file's outlines survive the reader.
#include <string>

#include "tools/svg/SVG.h"

namespace tp::morvela {

std::string ToPathData(const SVG::SplineDefinition& spline);

}  // namespace tp::morvela
