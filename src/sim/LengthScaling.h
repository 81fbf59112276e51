#pragma once

// a when t <= 0 (or NaN), b when t >= 1, otherwise the linear blend.
double ClampedBlend(double a, double b, double t);

// How a simulation length is drawn: blended between its true value and a
// uniform length, then multiplied by the drawing scale and a user factor.
struct CLengthScaling
{
    double Uniform = 0.0;
    double Blend = 0.0;
    double Factor = 1.0; // drawing scale x user factor

    double Apply(double length) const { return Factor * ClampedBlend(length, Uniform, Blend); }
};
