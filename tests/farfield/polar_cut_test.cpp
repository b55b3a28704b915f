// Ludwig's third definition against its geometry, worked in Cartesian
// components: the co-polar unit vector is the polarisation a y-directed
// Huygens source radiates, the cross-polar one an x-directed source's. Then
// the polar cut's symmetry, its principal planes and its phase origin.

#include "farfield/polar_cut.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "aperture/horn_pattern.hpp"

namespace {

using Complex = std::complex<double>;
using Vector = std::array<Complex, 3>;

constexpr double kPi = std::numbers::pi;

Vector scaled(const Vector& v, Complex k) { return {v[0] * k, v[1] * k, v[2] * k}; }
Vector sum(const Vector& a, const Vector& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Complex dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vector unit(const Vector& v) { return scaled(v, 1 / std::sqrt(std::abs(dot(v, v)))); }

// The far field of a Huygens source, crossed electric and magnetic dipoles
// radiating along +z with the electric field along `p` on the axis:
// (p - (r.p) r - r x (z x p)) / 2, p on the axis and nothing straight back,
// whose direction is the co-polar vector of Ludwig's third definition for
// the reference polarisation p.
Vector huygens(const Vector& r, const Vector& p) {
    const Vector z{0, 0, 1};
    return scaled(sum(sum(p, scaled(r, -dot(r, p))), scaled(cross(r, cross(z, p)), -1)), 0.5);
}

struct Direction {
    Vector r, thetaHat, phiHat;
};

Direction direction(double theta, double phi) {
    return {{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)},
            {std::cos(theta) * std::cos(phi), std::cos(theta) * std::sin(phi), -std::sin(theta)},
            {-std::sin(phi), std::cos(phi), 0}};
}

TEST(PolarCut, Ludwig3IsTheProjectionOnTheHuygensSourcesPolarisations) {
    const Vector x{1, 0, 0}, y{0, 1, 0};
    const Complex a(0.8, -0.3), b(-0.2, 0.6);  // any E- and H-plane fields
    for (const double thetaDeg : {0.0, 10.0, 47.0, 90.0, 135.0}) {
        for (const double phiDeg : {0.0, 30.0, 45.0, 90.0, 160.0, 200.0, 315.0}) {
            const double theta = thetaDeg * kPi / 180, phi = phiDeg * kPi / 180;
            const Direction d = direction(theta, phi);
            // E = A sin(phi) theta^ + B cos(phi) phi^ (pattern.hpp).
            const Vector field = sum(scaled(d.thetaHat, a * std::sin(phi)), scaled(d.phiHat, b * std::cos(phi)));
            const Vector co = unit(huygens(d.r, y)), crossPolar = unit(huygens(d.r, x));
            const farfield::Ludwig3 l = farfield::ludwig3({a, b, (a - b) / 2.0}, farfield::azimuthDeg(phiDeg));
            EXPECT_LT(std::abs(l.co - dot(field, co)), 1e-14) << thetaDeg << " " << phiDeg;
            EXPECT_LT(std::abs(l.cross - dot(field, crossPolar)), 1e-14) << thetaDeg << " " << phiDeg;
        }
    }
}

TEST(PolarCut, AzimuthIsExactAtTheQuarterTurns) {
    const struct {
        double phiDeg, cos, sin;
    } exact[] = {{0, 1, 0},   {90, 0, 1},   {180, -1, 0}, {270, 0, -1}, {360, 1, 0},
                 {-90, 0, -1}, {450, 0, 1}, {-180, -1, 0}, {720, 1, 0}};
    for (const auto& e : exact) {
        const farfield::Azimuth a = farfield::azimuthDeg(e.phiDeg);
        EXPECT_EQ(a.cos, e.cos) << e.phiDeg;
        EXPECT_EQ(a.sin, e.sin) << e.phiDeg;
    }
    // Against long double, whose pi / 180 is 2^11 times finer.
    for (const double phiDeg : {1.0, 30.0, 44.9, 45.0, 45.1, 100.0, 225.0, 359.0, -30.0}) {
        const farfield::Azimuth a = farfield::azimuthDeg(phiDeg);
        const long double phi = phiDeg * (std::numbers::pi_v<long double> / 180);
        EXPECT_NEAR(a.cos, static_cast<double>(std::cos(phi)), 2.5e-16) << phiDeg;
        EXPECT_NEAR(a.sin, static_cast<double>(std::sin(phi)), 2.5e-16) << phiDeg;
    }
}

// In the principal planes the cut holds one plane's pattern and no
// cross-polar field at all; at 45 degrees the mean of the two and X.
TEST(PolarCut, PrincipalPlanesAndTheDiagonal) {
    const aperture::HornPattern pattern(10.6, 0.21);
    for (const double thetaDeg : {-170.0, -20.0, -0.5, 0.0, 3.0, 20.0, 100.0}) {
        const farfield::FarField f = pattern.at(std::abs(thetaDeg) / 180 * kPi);
        const farfield::Ludwig3 h = farfield::polarCutPoint(pattern, thetaDeg, 0, 0);
        const farfield::Ludwig3 e = farfield::polarCutPoint(pattern, thetaDeg, 90, 0);
        EXPECT_EQ(h.co, f.h) << thetaDeg;
        EXPECT_EQ(e.co, f.e) << thetaDeg;
        EXPECT_EQ(h.cross, 0.0) << thetaDeg;
        EXPECT_EQ(e.cross, 0.0) << thetaDeg;
        const farfield::Ludwig3 diagonal = farfield::polarCutPoint(pattern, thetaDeg, 45, 0);
        EXPECT_LT(std::abs(diagonal.co - (f.e + f.h) / 2.0), 1e-15) << thetaDeg;
        EXPECT_LE(std::abs(diagonal.cross - f.cross), 1e-15 * std::abs(f.cross)) << thetaDeg;
    }
}

// -theta is the direction (theta, phi + 180), where neither field changes:
// every cut is symmetric, bit for bit, whatever its phase origin.
TEST(PolarCut, EveryCutIsSymmetricInTheta) {
    const aperture::HornPattern pattern(17.6, 1.09);
    for (const double phiDeg : {0.0, 10.0, 45.0, 90.0, 137.5, 180.0, 300.0}) {
        for (const double origin : {0.0, 2.9}) {
            for (double thetaDeg = 0.25; thetaDeg <= 180; thetaDeg += 7.25) {
                const farfield::Ludwig3 plus = farfield::polarCutPoint(pattern, thetaDeg, phiDeg, origin);
                const farfield::Ludwig3 minus = farfield::polarCutPoint(pattern, -thetaDeg, phiDeg, origin);
                EXPECT_EQ(plus.co, minus.co) << phiDeg << " " << thetaDeg;
                EXPECT_EQ(plus.cross, minus.cross) << phiDeg << " " << thetaDeg;
            }
        }
    }
}

// A point source d wavelengths behind the aperture: its field has the phase
// 2 pi d (1 - cos theta) relative to the axis when referred to the aperture
// centre, and none at all when referred to itself.
class PointSource final : public farfield::Pattern {
public:
    explicit PointSource(double d) : d_(d) {}
    farfield::FarField at(double theta) const override {
        const Complex field = std::polar(1.0, 2 * kPi * d_ * (1 - std::cos(theta)));
        return {field, field, 0};
    }
    double directivityDb() const override { return 0; }
    double scanScale() const override { return 2 * kPi * d_; }

private:
    double d_;
};

TEST(PolarCut, ThePhaseOriginAtThePointSourceTakesItsPhaseAway) {
    for (const double d : {0.3, 2.1875, 40.0}) {
        const PointSource source(d);
        for (double thetaDeg = -180; thetaDeg <= 180; thetaDeg += 5) {
            for (const double phiDeg : {0.0, 45.0, 90.0}) {
                const farfield::Ludwig3 atSource = farfield::polarCutPoint(source, thetaDeg, phiDeg, d);
                EXPECT_NEAR(std::arg(atSource.co), 0, 1e-12 * (1 + d)) << d << " " << thetaDeg;
                EXPECT_NEAR(std::abs(atSource.co), 1, 1e-15) << d << " " << thetaDeg;
                const farfield::Ludwig3 atAperture = farfield::polarCutPoint(source, thetaDeg, phiDeg, 0);
                EXPECT_EQ(atAperture.co, source.at(std::abs(thetaDeg) / 180 * kPi).e) << d << " " << thetaDeg;
            }
        }
    }
}

}  // namespace
