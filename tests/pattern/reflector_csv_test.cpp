// The scan of reflectors as CSV: the scanned column first, fractions, the
// focus in the unit, and the best row flagged.

#include "pattern/reflector_csv.hpp"

#include <gtest/gtest.h>

#include "pattern/summary_fixture.hpp"

namespace pattern {
namespace {

TEST(ReflectorCsvTest, ByEdgeAngle) {
    StringSink out;
    // The 3.75 is the wavelength in the unit: the focus column is focusWavelengths -0.5 times it,
    // -1.8750. The edge angle keeps the scan's one decimal, and f/D follows as 1/(4
    // tan(theta0/2)), which gives 0.433013 at 60 degrees.
    writeReflectorCsv(sampleReflector(EdgeForm::angle, true), 3.75, out);
    EXPECT_EQ(out.text(),
              "edge_angle_deg,f_over_d,spillover,polarisation,illumination,phase,phase_at_aperture,"
              "aperture_efficiency,focus_behind_aperture,edge_taper_e_db,edge_taper_h_db,best\n"
              "60.0,0.433013,0.500000,1.000000,1.000000,0.500000,0.250000,0.250000,-1.8750,-12.5000,0.0000,0\n"
              "70.5,0.353742,0.500000,1.000000,1.000000,0.750000,0.250000,0.375000,-1.8750,-12.5000,0.0000,1\n"
              "81.0,0.292712,0.500000,1.000000,1.000000,0.500000,0.250000,0.250000,-1.8750,-12.5000,0.0000,0\n");
}

TEST(ReflectorCsvTest, ByFOverD) {
    StringSink out;
    // With a wavelength of 1 the focus is the bare -0.5. f/D, now the scanned column, keeps its
    // two decimals, and the derived edge angle gets four: 90.0000 for 0.25, since 2 atan(1) is 90
    // degrees.
    writeReflectorCsv(sampleReflector(EdgeForm::fOverD, true), 1, out);
    EXPECT_EQ(out.text(),
              "f_over_d,edge_angle_deg,spillover,polarisation,illumination,phase,phase_at_aperture,"
              "aperture_efficiency,focus_behind_aperture,edge_taper_e_db,edge_taper_h_db,best\n"
              "0.25,90.0000,0.500000,1.000000,1.000000,0.500000,0.250000,0.250000,-0.5000,-12.5000,0.0000,0\n"
              "0.50,53.1301,0.500000,1.000000,1.000000,0.750000,0.250000,0.375000,-0.5000,-12.5000,0.0000,1\n"
              "0.75,36.8699,0.500000,1.000000,1.000000,0.500000,0.250000,0.250000,-0.5000,-12.5000,0.0000,0\n");
}

}  // namespace
}  // namespace pattern
