// The cut file's text on a pattern made by hand: the header line, the line
// of values, one line of fields per angle, the grid when the step does not
// divide 180, the scaling to the directivity and the phase reference.

#include "pattern/cut_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "pattern/decimal_text.hpp"

namespace pattern {
namespace {

// E plane cos(theta), H plane 1, 20 dBi: every field a round number times
// sqrt(100) = 10, and no cross-polar field in the principal planes.
class Stub final : public farfield::Pattern {
public:
    farfield::FarField at(double theta) const override {
        const double e = std::cos(theta);
        return {e, 1, (e - 1) / 2};
    }
    double directivityDb() const override { return 20; }
    double scanScale() const override { return 1; }
};

Request cutRequest(std::vector<double> phi, const char* step, CutOrigin origin = CutOrigin::aperture) {
    Request request;
    request.radius = {"2", 2, 2.0f};
    request.slant = {"8", 8, 8.0f};
    request.frequency = {"10", 10, 10.0f};
    request.step = {step, std::strtod(step, nullptr)};
    request.cut = CutRequest{"horn.cut", std::move(phi), origin};
    return request;
}

std::string cutText(const Request& request, double originWavelengths = 0) {
    StringSink out;
    writeCutFile(request, hornQuantities(2, 8, 10, LengthUnit::inch).wavelength, Stub(), originWavelengths, out);
    return out.text();
}

TEST(CutFileTest, LayoutOfThePrincipalPlanes) {
    const std::string head = "velmor-pattern cut phi=";
    const std::string horn =
        " deg: horn a=2 in L=8 in f=10 GHz, Ludwig-3 co/cross, D=20.000 dBi, phase ref aperture centre\n";
    EXPECT_EQ(cutText(cutRequest({0, 90}, "60")),
              head + "0" + horn +
                  "-180 60 7 0 3 1 2\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n" +
                  head + "90" + horn +
                  "-180 60 7 90 3 1 2\n"
                  " -1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  " -5.00000000e+00  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  5.00000000e+00  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  "  5.00000000e+00  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  " -5.00000000e+00  0.00000000e+00  0.00000000e+00  0.00000000e+00\n"
                  " -1.00000000e+01  0.00000000e+00  0.00000000e+00  0.00000000e+00\n");
}

// The values line of each step: K steps either side of the axis, K the
// table's last index to 180. A step that does not divide 180 ends the cut
// short of it, symmetric about the axis; 0.1 reaches 180 through the
// table's allowance. V_INI and V_INC are written as the table writes its
// angles, with the decimals of the step: -257 * 0.7 is -179.89999999999998.
TEST(CutFileTest, TheGridOfTheStep) {
    const struct {
        const char* step;
        std::string values;
        std::size_t lines;
    } cases[] = {
        {"1", "-180 1 361 45 3 1 2", 361}, {"0.25", "-180.00 0.25 1441 45 3 1 2", 1441},
        {"7", "-175 7 51 45 3 1 2", 51},   {"180", "-180 180 3 45 3 1 2", 3},
        {"100", "-100 100 3 45 3 1 2", 3}, {"0.7", "-179.9 0.7 515 45 3 1 2", 515},
        {"0.1", "-180.0 0.1 3601 45 3 1 2", 3601},
    };
    for (const auto& c : cases) {
        std::istringstream text(cutText(cutRequest({45}, c.step)));
        std::string line;
        std::getline(text, line);
        std::getline(text, line);
        EXPECT_EQ(line, c.values) << c.step;
        std::size_t lines = 0;
        while (std::getline(text, line)) ++lines;
        EXPECT_EQ(lines, c.lines) << c.step;
    }
}

// The diagonal: co (e + h) / 2, cross X = (e - h) / 2, both times 10. At
// 60 degrees e = 1/2: co 7.5, cross -2.5.
TEST(CutFileTest, TheDiagonalCarriesTheCrossPolarField) {
    const std::string text = cutText(cutRequest({45}, "60"));
    EXPECT_NE(text.find("\n  7.50000000e+00  0.00000000e+00 -2.50000000e+00  0.00000000e+00\n"), std::string::npos)
        << text;
}

// Referred to a point d wavelengths behind the aperture, each field turns
// by -2 pi d (1 - cos theta): at d = 1/2 and 60 degrees, a quarter turn.
TEST(CutFileTest, ThePhaseCentreTurnsThePhases) {
    const Request request = cutRequest({0}, "60", CutOrigin::phaseCentre);
    std::istringstream text(cutText(request, 0.5));
    std::string line;
    std::getline(text, line);
    const double lambda = hornQuantities(2, 8, 10, LengthUnit::inch).wavelength;
    std::string d;
    appendFixed(d, 0.5 * lambda, 4);
    EXPECT_TRUE(line.ends_with("phase ref " + d + " in behind aperture (phase centre)")) << line;
    std::getline(text, line);  // the values
    for (int k = -3; k <= 3; ++k) {
        ASSERT_TRUE(std::getline(text, line));
        double field[4];
        std::istringstream(line.substr(line.find_first_not_of(' '))) >> field[0] >> field[1] >> field[2] >> field[3];
        const std::complex<double> co(field[0], field[1]);
        const double turn = -std::numbers::pi * (1 - std::cos(k * std::numbers::pi / 3));
        EXPECT_NEAR(std::abs(co - std::polar(10.0, turn)), 0, 1e-7) << line;
        EXPECT_EQ(field[2], 0);
        EXPECT_EQ(field[3], 0);
    }
}

TEST(CutFileTest, TheOriginOfEachKind) {
    const struct {
        CutOrigin origin;
        std::optional<double> e, h;
        double wavelengths;
    } cases[] = {
        {CutOrigin::aperture, 2.0, 1.0, 0},        {CutOrigin::phaseCentre, 2.0, 1.0, 1.5},
        {CutOrigin::phaseCentre, 2.0, {}, 2.0},    {CutOrigin::phaseCentre, {}, -0.5, -0.5},
        {CutOrigin::phaseCentre, {}, {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(cutOriginWavelengths(c.origin, c.e, c.h), c.wavelengths);
}

}  // namespace
}  // namespace pattern
