// What the program asks of the solver before and around the work: the
// size estimate, the choice of equation, the sheet's place in the guide.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "fullwave/feed.hpp"
#include "fullwave/problem_size.hpp"
#include "fullwave/segmentation.hpp"
#include "fullwave/solver.hpp"
#include "horn_bodies.hpp"
#include "numerics/speed_of_light.hpp"

namespace {

// The size the program checks before any work counts the solver's own
// segments, and its unknowns bound the solver's from above: two a node,
// less the poles' and the free edges' conventions.
TEST(Solver, SizeEstimateCountsTheSolversCut) {
    const double wavelength = numerics::kSpeedOfLight / horns::kValidationFrequency;
    for (const fullwave::HornBody& body : {horns::validationHorn(), horns::thinValidationHorn()}) {
        const fullwave::ProblemSize size = fullwave::problemSize(
            fullwave::segmentCount(body.surface, wavelength, fullwave::kDefaultPerWavelength));
        const fullwave::HornSolver solver(body, horns::kValidationFrequency);
        EXPECT_EQ(size.segments, static_cast<double>(solver.walls().elements.size()));
        EXPECT_GE(size.unknowns, solver.walls().unknowns);
        EXPECT_LE(size.unknowns, solver.walls().unknowns + 4);
    }
}

TEST(Solver, EquationFollowsTheSurface) {
    // Thick walls enclose the metal: combined field. A thin shell has a free
    // edge: electric field alone. A setting overrides either.
    EXPECT_TRUE(fullwave::encloses(horns::validationHorn().surface));
    EXPECT_FALSE(fullwave::encloses(horns::thinValidationHorn().surface));
    const fullwave::SolverSettings automatic;
    EXPECT_EQ(fullwave::HornSolver(horns::validationHorn(), 10e9).alpha(), automatic.alpha);
    EXPECT_EQ(fullwave::HornSolver(horns::thinValidationHorn(), 10e9).alpha(), 1.0);
    fullwave::SolverSettings electric;
    electric.equation = fullwave::Equation::electric;
    EXPECT_EQ(fullwave::HornSolver(horns::validationHorn(), 10e9, electric).alpha(), 1.0);
}

TEST(Solver, SheetSitsOnAGuideNodeBetweenShortAndPort) {
    const fullwave::HornSolver solver(horns::validationHorn(), 10e9);
    const fullwave::FeedGuide guide = horns::validationGuide();
    EXPECT_GT(solver.sheetPlane(), guide.shortZ);
    EXPECT_LT(solver.sheetPlane(), guide.portZ);
    bool onNode = false;
    for (const fullwave::BasisNode& node : solver.walls().nodes)
        onNode = onNode || (node.at.r == guide.radius && node.at.z == solver.sheetPlane());
    EXPECT_TRUE(onNode);
    // A quarter guide wavelength in front of the short (10.5 mm at 10 GHz)
    // would leave too little room before the throat in a guide 30 mm long:
    // kSheetShare of it, 9 mm, moved to the nearest node, half a segment
    // (lambda / 24) at most.
    EXPECT_NEAR(solver.sheetPlane() - guide.shortZ, fullwave::kSheetShare * 30e-3, 29.98e-3 / 24);
}

TEST(Solver, GuideWithoutWallNodesIsRefused) {
    // The named guide radius matches no wall of the body.
    fullwave::HornBody body = horns::validationHorn();
    body.feed.radius = 11e-3;
    EXPECT_THROW(fullwave::HornSolver(body, 10e9), std::invalid_argument);
}

// A guide no longer than its radius leaves no room between the sheet and
// the throat to read the waves: refused when the solver is built, before
// any matrix is filled.
TEST(Solver, GuideTooShortToReadItsWavesIsRefusedUpFront) {
    const fullwave::HornBody open = horns::openEndedGuide();
    EXPECT_NO_THROW(fullwave::HornSolver(open, 10e9));
    fullwave::HornBody shortGuide = open;
    for (fullwave::Point& corner : shortGuide.surface.paths[0].corners)
        if (corner.z < 0) corner.z += 17.5e-3;  // 30 mm becomes 12.5 mm, one radius
    shortGuide.feed.shortZ += 17.5e-3;
    EXPECT_THROW(fullwave::HornSolver(shortGuide, 10e9), std::invalid_argument);
}

}  // namespace
