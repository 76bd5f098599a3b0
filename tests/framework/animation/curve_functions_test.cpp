/*
 * Checks the root finders for cubic and quartic equations, the rounding of a curve's end keys, and
 * the library that stores curves by id. The expected roots follow from polynomials built out of
 * known factors.
 */
#include "framework/animation/curve_functions.h"

#include <gmock/gmock.h>

#include "framework/animation/tweens_curves.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Floats = std::vector<float>;

// Compares count and order as well as values, and lets NaN match NaN.
auto Near(const Floats& expected) {
    return testing::Pointwise(testing::NanSensitiveFloatNear(1e-4f), expected);
}

TEST(CurveFunctionsTest, TheCubicGivesEachRealRootOnce) {
    EXPECT_THAT(CubicFunction::Solutions(2, -12, 22, -12), Near({1, 3, 2}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, 0, -8), Near({2}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, 2), Near({-2, 1}));
    // This is (x - 1)(x - 1)(x - 2): the double root 1 is given once.
    EXPECT_THAT(CubicFunction::Solutions(1, -4, 5, -2), Near({2, 1}));
    EXPECT_THAT(CubicFunction::Solutions(1, -6, 12, -8), Near({2}));
}

TEST(CurveFunctionsTest, TheQuarticFindsEveryChoiceOfFourWholeRoots) {
    constexpr int kChoices = 9;
    for (int n = 0; n < kChoices * kChoices * kChoices * kChoices; ++n) {
        Floats roots;
        Floats k{1, 0, 0, 0, 0};
        for (int digits = n; roots.size() < 4; digits /= kChoices) {
            roots.push_back(static_cast<float>(digits % kChoices - 4));
            // Multiplies the polynomial by (x - root) in place. Going from the highest index down
            // keeps k[i - 1] unchanged until it has been used: roots 2 and 3 turn 1, 0, 0 into 1,
            // -2, 0 and then 1, -5, 6.
            for (int i = 4; i > 0; --i) k[i] -= roots.back() * k[i - 1];
        }
        // Keeps one order of each choice, 495 of the 6561. Repeated roots stay in the list, so the
        // solver must repeat them too.
        if (!std::ranges::is_sorted(roots)) continue;
        ASSERT_THAT(QuadraticFunction::Solutions(1, k[1], k[2], k[3], k[4]),
                    testing::UnorderedPointwise(testing::FloatNear(1e-3f), roots));
    }
}

TEST(CurveFunctionsTest, TheQuarticKeepsItsOrderAndMarksRootsThatAreNotReal) {
    EXPECT_THAT(QuadraticFunction::Solutions(7, 0, -5, 0, 4), Near({2, -2, 1, -1}));
    // The factors are (x - 1)(x - 2)(x² + 1), and the last one yields the two NaN entries.
    EXPECT_THAT(QuadraticFunction::Solutions(1, -3, 3, -3, 2), Near({2, 1, NAN, NAN}));
}

TEST(CurveFunctionsTest, EdgesRoundHalvesToTheEvenStep) {
    AnimationCurve curve{{{0.1f, 0.25f}, {0.5f, 0.3f}, {0.9f, 0.75f}}};
    // In steps of 0.5, the end values 0.25 and 0.75 are 0.5 and 1.5 steps, which round to 0 and 2
    // steps, so to 0 and 1.
    AnimationCurveExtention::RoundEdges(curve, 0, 1, 0.5f);
    EXPECT_EQ(curve, (AnimationCurve{{{0, 0}, {0.5f, 0.3f}, {1, 1}}}));
}

TEST(CurveFunctionsTest, TheLibraryNeverOverwritesACurveAndReadsBack) {
    const AnimationCurve fall{{{0, 1}, {1, 0}}};
    TweensCurves library;
    for (const char* id : {"default", "fall", "fall", "fall"}) library.AddCurve(id, fall);

    library = Json::Deserialize<TweensCurves>(Json::Serialize(library)).value();
    EXPECT_THAT(library.IdList(), ElementsAre("default_new", "fall", "fall_new", "fall_new_new"));
    EXPECT_EQ(library.GetCurve("fall"), fall);
    // "default" belongs to a built-in curve that IdList leaves out. The falling curve added under
    // that name became "default_new".
    EXPECT_FLOAT_EQ(library.GetCurve("default")->Evaluate(0.25f), 0.25f);
    EXPECT_FALSE(library.GetCurve("rise"));
}

}  // namespace
}  // namespace vorl
