#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/animation/animation_curve.h"

namespace vorl {

class AnimationCurveExtention {
public:
    /// To the nearest multiple of `step`, halves to the even one. A step of 0 changes nothing.
    static float RoundTo(float x, float step);
    /// Moves the first and the last key to those times and rounds their values. A curve of fewer
    /// than two keys stays as it is.
    static void RoundEdges(AnimationCurve& curve, float startTime, float endTime, float yStep);
};

class QuadraticBezier {
public:
    /// Despite the class's name, of the cubic curve.
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
};

class CubicFunction {
public:
    /// The distinct real roots of ax^3 + bx^2 + cx + d. Throws when `a` is 0.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

class QuadraticFunction {
public:
    /// The four roots of the quartic x^4 + bx^3 + cx^2 + dx + e; `a` is not used. Those that are
    /// not real are NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace vorl
