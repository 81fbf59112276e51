#pragma once

#include <QString>

// The texts that show what a slider's position stands for.

// A multiplier: "x1.00".
QString FactorText(double factor);
// A blend between the true value (0) and the uniform one (1): "true",
// "uniform", or the share of uniform between them, "25% uniform".
QString BlendText(double blend);
// A fraction 0 to 1 as a whole percentage: "10%".
QString PercentText(double fraction);
// "60°"
QString DegreesText(double degrees);
// A length in drawing units, three significant digits: "1.93 units".
QString UnitsText(double units);
