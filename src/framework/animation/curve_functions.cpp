/*
 * Rounds the edges of animation curves and solves cubics and quartics in closed form. The solvers
 * work in double on polynomials with a leading 1 and turn the roots to float at the end. A general
 * quartic is solved through a helper cubic, so a change to the cubic's roots or their order
 * reaches the quartic too. The exact comparisons with 0 rely on `Sum` to clear rounding.
 */
#include "framework/animation/curve_functions.h"

#include <numbers>
#include <stdexcept>

#include "framework/animation/animator2d.h"

namespace vorl {
namespace {

constexpr double kThirdOfTurn = 2 * std::numbers::pi / 3;
/// A sum that is this small a share of its terms is only their rounding.
constexpr double kRounding = 1e-11;

/// Exactly 0 where the terms cancel but for rounding, which is where roots coincide.
double Sum(std::initializer_list<double> terms) {
    double sum = 0;
    double magnitude = 0;
    for (const double term : terms) {
        sum += term;
        magnitude += std::abs(term);
    }
    // Terms 1 and -1 + 1e-12 leave about 1e-12, under the limit of 2e-11, and give 0. A NaN fails
    // the comparison and is passed on.
    return std::abs(sum) <= kRounding * magnitude ? 0 : sum;
}

/// Of x^3 + bx^2 + cx + d, by the trigonometric method.
std::vector<double> CubicRoots(double b, double c, double d) {
    const double q = Sum({b * b, -3 * c}) / 9;
    const double r = Sum({2 * b * b * b, -9 * b * c, 27 * d}) / 54;
    const double discriminant = Sum({r * r, -q * q * q});
    const double shift = b / 3;

    // Three distinct roots. Here q^3 > r^2, so q is positive and the argument of `acos` lies
    // within -1 and 1. For x^3 - 6x^2 + 11x - 6, q is 1/3, r is 0 and the angle is 30 degrees,
    // which gives 1, 3, 2: the smallest first, then the largest.
    if (discriminant < 0) {
        const double angle = std::acos(r / std::sqrt(q * q * q)) / 3;
        const auto root = [&](double turn) {
            return -2 * std::sqrt(q) * std::cos(angle + turn) - shift;
        };
        return {root(0), root(kThirdOfTurn), root(-kThirdOfTurn)};
    }
    // The sign is opposite to that of r, so the two parts add up in size and do not cancel.
    const double first = (r < 0 ? 1 : -1) * std::cbrt(std::abs(r) + std::sqrt(discriminant));
    // A triple root. It has to be caught before the division by `first` below.
    if (first == 0) return {-shift};
    // A double root is listed once: x^3 - 3x + 2 has q = r = 1 and `first` = -1, and gives -2 and
    // 1.
    if (discriminant == 0) return {2 * first - shift, -first - shift};
    return {first + q / first - shift};
}

/// Of a quartic that is symmetric about -b/4, and so a quadratic in the squared distance from
/// there.
std::vector<double> SymmetricQuarticRoots(double b, double c, double d, double e) {
    const double centre = -b / 4;
    const double p = c - 3 * b * b / 8;
    const double r = (((centre + b) * centre + c) * centre + d) * centre + e;
    const double s = std::sqrt(Sum({p * p, -4 * r}));
    // For x^4 - 5x^2 + 4, p is -5, r is 4 and s is 3, so `outer` is 2 and `inner` is 1. A negative
    // sum makes its square root NaN, which marks the roots that are not real.
    const double outer = std::sqrt(Sum({-p, s}) / 2);
    const double inner = std::sqrt(Sum({-p, -s}) / 2);
    return {centre + outer, centre - outer, centre + inner, centre - inner};
}

std::vector<double> QuarticRoots(double b, double c, double d, double e) {
    const double q = Sum({b * b * b / 8, -b * c / 2, d});
    if (q == 0) return SymmetricQuarticRoots(b, c, d, e);

    // Any root of this cubic that makes u positive will do, and its largest always does.
    const auto helpers = CubicRoots(-c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e));
    const auto u = [&](double y) { return Sum({b * b / 4, -c, y}); };
    const double y = u(helpers.front()) > 0 ? helpers.front() : std::ranges::max(helpers);

    std::vector<double> roots;
    // Each sign of `half` gives one quadratic. For roots 0, 1, 2 and 4, q is -1.875 and y is 2, so
    // `half` is 0.5 with spread 4, giving 4 and 0, then -0.5 with spread 1, giving 2 and 1. As
    // u(y) is positive, `half` is not 0 in the division.
    for (const double half : {std::sqrt(u(y)), -std::sqrt(u(y))}) {
        const double spread = std::sqrt(Sum({b * b / 2, -c, -y, -2 * q / half}));
        roots.insert(roots.end(), {(-b / 2 + half + spread) / 2, (-b / 2 + half - spread) / 2});
    }
    return roots;
}

std::vector<float> ToFloats(const std::vector<double>& values) {
    return {values.begin(), values.end()};
}

}  // namespace

float AnimationCurveExtention::RoundTo(float x, float step) {
    return step == 0 ? x : std::nearbyint(x / step) * step;
}

void AnimationCurveExtention::RoundEdges(AnimationCurve& curve, float startTime, float endTime,
                                         float yStep) {
    if (curve.keys.size() < 2) return;
    curve.keys.front().time = startTime;
    curve.keys.back().time = endTime;
    for (Keyframe* edge : {&curve.keys.front(), &curve.keys.back()}) {
        edge->value = RoundTo(edge->value, yStep);
    }
    // A new edge time may pass inner keys: with keys at 0, 1 and 2 and an end time of 0.5, the
    // last belongs before the one at 1. `Evaluate` and `AddKey` search by that order.
    std::ranges::stable_sort(curve.keys, {}, &Keyframe::time);
}

Vec3 QuadraticBezier::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Animator2d::CalculateBezierPoint(t, p0, p1, p2, p3);
}

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    if (a == 0) throw std::invalid_argument("a cubic's first coefficient cannot be 0");
    const double leading = a;
    return ToFloats(CubicRoots(b / leading, c / leading, d / leading));
}

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
    return ToFloats(QuarticRoots(b, c, d, e));
}

}  // namespace vorl
