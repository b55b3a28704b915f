#pragma once
// The far field of a linearly polarised horn fed in the TE11 mode, as the
// pattern analysis reads it, whatever model computed it.
//
// A body of revolution fed by TE11 radiates only the azimuthal orders
// m = +-1. With the aperture field polarised along y its far field is
//     E(theta, phi) = A(theta) sin(phi) theta^ + B(theta) cos(phi) phi^,
// A(0) = B(0): the E plane is phi = 90 deg with co-polar field A, the H
// plane phi = 0 with co-polar field B. In the 45 degree plane the co- and
// cross-polar fields of Ludwig's third definition are (A + B)/2 and
// (A - B)/2. Every field here is relative to the on-axis co-polar field
// A(0), with phases referred to the centre of the aperture.

#include <complex>

namespace farfield {

enum class Plane { E, H };

struct FarField {
    std::complex<double> e;      // P_E = A / A(0)
    std::complex<double> h;      // P_H = B / A(0)
    std::complex<double> cross;  // X = (A - B) / (2 A(0)), the 45 degree cross-polar field
};

class Pattern {
public:
    // theta in radians, 0 to pi.
    virtual FarField at(double theta) const = 0;

    // The directivity in dBi.
    virtual double directivityDb() const = 0;

    // The pattern's angular bandwidth: a field radiated from within a
    // sphere of electrical radius kR about the phase origin changes with
    // theta no faster than exp(j kR sin theta) does, so a scan that moves
    // kR sin theta by a small step resolves every lobe. ka for an aperture
    // of radius a.
    virtual double scanScale() const = 0;

    std::complex<double> copolar(Plane plane, double theta) const {
        const FarField field = at(theta);
        return plane == Plane::E ? field.e : field.h;
    }

protected:
    ~Pattern() = default;
};

}  // namespace farfield
