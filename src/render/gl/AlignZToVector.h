#pragma once

#include "sim/Vector3.h"

// Multiplies the current matrix by ZAlignmentRotation(v).
void AlignZToVector(const CVector3& v);
