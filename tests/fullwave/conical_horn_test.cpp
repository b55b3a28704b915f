// The cone of velmor's dialogue as a body: against the outline that the
// stored full-wave run was made with, in its four forms (thick or thin,
// flared or open-ended), and every dimension that cannot make one.

#include "fullwave/conical_horn.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fullwave/feed_defaults.hpp"
#include "fullwave/polygon.hpp"
#include "fullwave/body_checks.hpp"

namespace {

using namespace fullwave;
using namespace fullwave::testing;

constexpr ConeDimensions kValidationHornMm{45, 150, 12.5, 30, 3};

// The outline in metadata.json: the numbers of "wall_polygon_r_z_mm", in
// its order (the metal counterclockwise, from the axis behind the short).
std::vector<Point> storedOutlineMm() {
    const std::string text =
        readFile(std::string(VELMOR_VALIDATION_DATA) + "/fdtd/results/cell-0.75mm/metadata.json");
    const std::string key = "\"wall_polygon_r_z_mm\":";
    std::size_t at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error("no " + key + " in metadata.json");
    at = text.find('[', at);
    std::vector<double> numbers;
    int depth = 0;
    do {
        const char c = text.at(at);
        if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t used = 0;
            numbers.push_back(std::stod(text.substr(at, 32), &used));
            at += used;
            continue;
        }
        ++at;
    } while (depth > 0);
    std::vector<Point> outline;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) outline.push_back({numbers[i], numbers[i + 1]});
    return outline;
}

TEST(ConicalHorn, IsTheOutlineOfTheStoredFullWaveRun) {
    const HornBody body = bodyOf(conicalHorn(kValidationHornMm, kMm));
    std::vector<Point> stored = storedOutlineMm();
    ASSERT_EQ(stored.size(), 8u);
    // The stored ring runs the other way round: reversed, and started on
    // the axis at the short's inner face, it is the path.
    std::vector<Point> expected(stored.rbegin(), stored.rend());
    ASSERT_EQ(body.surface.paths.size(), 1u);
    const auto& corners = body.surface.paths[0].corners;
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].r, expected[i].r * 1e-3, 1e-15) << "corner " << i;
        EXPECT_NEAR(corners[i].z, expected[i].z * 1e-3, 1e-15) << "corner " << i;
    }
    // Poles on the axis exactly; the rim exactly in the aperture plane.
    EXPECT_EQ(corners.front().r, 0);
    EXPECT_EQ(corners.back().r, 0);
    EXPECT_EQ(corners[3].z, 0);
    EXPECT_EQ(corners[4].z, 0);
    EXPECT_EQ(body.feed.radius, 12.5e-3);
    EXPECT_EQ(body.feed.shortZ, corners[0].z);
    EXPECT_EQ(body.feed.portZ, corners[2].z);
    EXPECT_NEAR(body.feed.portZ - body.feed.shortZ, 30e-3, 1e-15);
    expectAirOnLeft(body.surface.paths[0], corners, 1e-6);
}

// The closed forms of the header, for another cone and unit.
TEST(ConicalHorn, FollowsTheClosedForms) {
    const double a = 2, l = 8, aw = 0.5, g = 1.2, w = 0.08;  // inches
    const HornBody body = bodyOf(conicalHorn({a, l, aw, g, w}, kIn));
    const auto& c = body.surface.paths.at(0).corners;
    ASSERT_EQ(c.size(), 8u);
    const double alpha = std::asin(a / l), in = 0.0254;
    const double zThroat = -(a - aw) / std::tan(alpha);
    const Point expected[] = {{0, zThroat - g},
                              {aw, zThroat - g},
                              {aw, zThroat},
                              {a, 0},
                              {a + w / std::cos(alpha), 0},
                              {aw + w, zThroat - w * std::tan(alpha / 2)},
                              {aw + w, zThroat - g - w},
                              {0, zThroat - g - w}};
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c[i].r, expected[i].r * in, 1e-15) << "corner " << i;
        EXPECT_NEAR(c[i].z, expected[i].z * in, 1e-15) << "corner " << i;
    }
    // The outer cone lies w from the inner, and the throat is L a_w / a
    // from the apex along the cone.
    const Point apex{0, -std::sqrt(l * l - a * a) * in};
    EXPECT_NEAR(std::hypot(c[2].r - apex.r, c[2].z - apex.z), l * aw / a * in, 1e-15);
    const double outerOffset = (c[4].r - c[3].r) * std::cos(alpha);
    EXPECT_NEAR(outerOffset, w * in, 1e-15);
    const double slope = (c[4].r - c[5].r) / (c[4].z - c[5].z);
    EXPECT_NEAR(slope, std::tan(alpha), 1e-12);
}

struct Form {
    const char* name;
    ConeDimensions cone;
    std::vector<Point> cornersCm;  // the path, in cm
    FeedGuide feedCm;
};

TEST(ConicalHorn, ThinAndOpenEndedForms) {
    const double zt = -(4.5 - 1.25) * std::sqrt(15.0 * 15 - 4.5 * 4.5) / 4.5;
    const Form forms[] = {
        {"thin cone: pole to the free edge at the rim",
         {4.5, 15, 1.25, 3, 0},
         {{0, zt - 3}, {1.25, zt - 3}, {1.25, zt}, {4.5, 0}},
         {1.25, zt - 3, zt}},
        {"open-ended guide, thick: the rim an annulus w wide",
         {1.25, 15, 1.25, 3, 0.3},
         {{0, -3}, {1.25, -3}, {1.25, 0}, {1.55, 0}, {1.55, -3.3}, {0, -3.3}},
         {1.25, -3, 0}},
        {"open-ended guide, thin",
         {1.25, 15, 1.25, 3, 0},
         {{0, -3}, {1.25, -3}, {1.25, 0}},
         {1.25, -3, 0}},
        {"open-ended guide whatever L is, below a",
         {1.25, 0.5, 1.25, 3, 0},
         {{0, -3}, {1.25, -3}, {1.25, 0}},
         {1.25, -3, 0}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const HornBody body = bodyOf(conicalHorn(form.cone, kCm));
        ASSERT_EQ(body.surface.paths.size(), 1u);
        const auto& c = body.surface.paths[0].corners;
        ASSERT_EQ(c.size(), form.cornersCm.size());
        for (std::size_t i = 0; i < c.size(); ++i) {
            EXPECT_NEAR(c[i].r, form.cornersCm[i].r / 100, 1e-15) << "corner " << i;
            EXPECT_NEAR(c[i].z, form.cornersCm[i].z / 100, 1e-15) << "corner " << i;
        }
        EXPECT_NEAR(body.feed.radius, form.feedCm.radius / 100, 1e-15);
        EXPECT_NEAR(body.feed.shortZ, form.feedCm.shortZ / 100, 1e-15);
        EXPECT_NEAR(body.feed.portZ, form.feedCm.portZ / 100, 1e-15);
        // A free edge at the end of every thin shell, the pole closing every
        // thick body; the air on the left either way.
        EXPECT_EQ(c.front().r, 0);
        EXPECT_EQ(c.back().r == 0, form.cone.wall > 0);
        if (form.cone.wall > 0) expectAirOnLeft(body.surface.paths[0], c, 1e-7);
    }
}

// A thin shell has no metal to be inside of: its normals, read from the
// path, point into the guide and the cone.
TEST(ConicalHorn, ThinShellNormalsPointIntoTheHorn) {
    const HornBody body = bodyOf(conicalHorn({4.5, 15, 1.25, 3, 0}, kCm));
    const auto& c = body.surface.paths.at(0).corners;
    ASSERT_EQ(c.size(), 4u);
    const auto normal = [&](std::size_t k) {
        const double dr = c[k + 1].r - c[k].r, dz = c[k + 1].z - c[k].z, length = std::hypot(dr, dz);
        return Point{-dz / length, dr / length};
    };
    EXPECT_GT(normal(0).z, 0.99);   // the short's face: into the guide
    EXPECT_LT(normal(1).r, -0.99);  // the guide's wall: towards the axis
    EXPECT_LT(normal(2).r, 0);      // the cone's wall: inwards and forwards
    EXPECT_GT(normal(2).z, 0);
}

// The header's claim: within the limits, every cone and every thickness
// make a simple outline, clockwise round the metal, in r >= 0.
TEST(ConicalHorn, EveryThicknessGivesASimpleOutline) {
    const double a = 1;
    int made = 0;
    for (const double sinAlpha : {0.01, 0.3, 0.9, 0.999999})
        for (const double guide : {0.001, 0.5, 0.99, 1.0})
            for (const double wall : {0.0, 0.01, 1.0, 100.0})
                for (const double length : {0.01, 1.0, 100.0}) {
                    const ConeDimensions cone{a, a / sinAlpha, guide * a, length * a, wall * a};
                    SCOPED_TRACE(::testing::Message() << "sin alpha " << sinAlpha << ", a_w " << guide << ", w "
                                                      << wall << ", g " << length);
                    const HornBody body = bodyOf(conicalHorn(cone, kCm));
                    const auto& c = body.surface.paths.at(0).corners;
                    for (const Point& p : c) EXPECT_GE(p.r, 0);
                    if (wall > 0) {
                        EXPECT_FALSE(selfContact(c, kSmallestFeature * outlineSize(c)).has_value());
                        EXPECT_LT(signedArea(c), 0);
                    }
                    ++made;
                }
    EXPECT_EQ(made, 4 * 4 * 4 * 3);
}

TEST(FeedDefaults, AreTheValidationHornsProportions) {
    const double lambda = 299792458.0 / 10e9 * 1e3;  // mm at 10 GHz
    const FeedDefaults d = feedDefaults(lambda);
    EXPECT_NEAR(d.guideRadius, 12.5, 0.01);
    EXPECT_NEAR(d.guideLength, 30, 0.03);
    EXPECT_NEAR(d.wall, 3, 0.003);
    EXPECT_EQ(feedDefaults(2).guideRadius, 2 * kDefaultGuideRadius);
}

struct BadCone {
    const char* name;
    ConeDimensions cone;
    const char* message;
};

TEST(ConicalHorn, RefusesWhatIsNoHornWithOneLine) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    const BadCone cases[] = {
        {"no aperture", {0, 15, 1.25, 3, 0.3}, "aperture radius 0 cm is not above zero"},
        {"negative slant", {4.5, -15, 1.25, 3, 0.3}, "slant length -15 cm is not above zero"},
        {"guide radius not a number", {4.5, 15, nan, 3, 0.3}, "guide radius nan cm is not a finite number"},
        {"no guide radius", {4.5, 15, 0, 3, 0.3}, "guide radius 0 cm is not above zero"},
        {"no guide length", {4.5, 15, 1.25, 0, 0.3}, "guide length 0 cm is not above zero"},
        {"infinite guide", {4.5, 15, 1.25, inf, 0.3}, "guide length inf cm is not a finite number"},
        {"negative wall", {4.5, 15, 1.25, 3, -0.3}, "wall thickness -0.3 cm is below zero"},
        {"guide wider than the aperture", {4.5, 15, 4.5000001, 3, 0.3},
         "guide radius 4.5000001 cm is above aperture radius 4.5 cm: the feed guide is wider than the aperture"},
        {"a = L", {15, 15, 1.25, 3, 0.3}, "aperture radius 15 cm is not below slant length 15 cm: no cone has a >= L"},
        {"a > L", {16, 15, 1.25, 3, 0}, "aperture radius 16 cm is not below slant length 15 cm: no cone has a >= L"},
        {"a wall no solver resolves", {4.5, 15, 1.25, 3, 1e-12},
         "wall thickness 1e-12 cm is under 1e-09 of the horn's size, 13.3343 cm, too thin to resolve: "
         "0 makes a thin shell"},
        {"a guide too short to resolve", {4.5, 15, 1.25, 1e-12, 0},
         "the guide's inner wall would be 1e-12 cm long, under 1e-09 of the horn's size, 10.3343 cm, "
         "too short to resolve"},
        {"a cone too short to resolve", {4.5, 15, 4.5 - 1e-14, 3, 0.3},
         "the cone's inner wall would be 3.33067e-14 cm long, under 1e-09 of the horn's size, 4.81449 cm, "
         "too short to resolve"},
        {"an outline beyond a double", {1e308, 1.5e308, 1, 3, 1e308},
         "the horn's outline reaches beyond the range of a double"},
    };
    for (const BadCone& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf(conicalHorn(c.cone, kCm)), c.message);
    }
}

}  // namespace
