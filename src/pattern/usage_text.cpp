/*
 * Holds the fixed texts for --help and --version.
 */
#include "pattern/usage_text.hpp"

namespace pattern {

// The help is one literal joined from adjacent string literals, so the returned view refers to
// static storage and stays valid for the whole run. The option names take the first 16 columns,
// and wrapped description lines are indented by 16 spaces to start under the first one. The usage
// lines wrap the same way, under the program name. Any new option or line has to keep to that
// indentation and within 80 characters.
std::string_view helpText() {
    return "Usage: velmor-pattern [--unit in|cm] [--step DEG] [--to DEG] [--csv | --json]\n"
           "                      [--edge-angle DEG | --f-over-d X]\n"
           "                      [--cut FILE [--cut-phi LIST] [--cut-origin ORIGIN]]\n"
           "                      RADIUS SLANT FREQUENCY\n"
           "\n"
           "The radiation pattern, 45-degree cross-polarisation and phase centre of a\n"
           "conical horn fed in the TE11 mode, from its aperture field: aperture radius\n"
           "RADIUS and slant length SLANT, at FREQUENCY in GHz. Beside them, the gain\n"
           "and beamwidths of velmor's table model for the same horn.\n"
           "\n"
           "  --unit in|cm  RADIUS and SLANT, and the lengths printed, in inches (the\n"
           "                default) or centimetres\n"
           "  --step DEG    angle step of the pattern table, at least 1e-9 (default 1)\n"
           "  --to DEG      last angle of the pattern table, up to 180 (default 90)\n"
           "  --csv         print only the pattern table, as CSV\n"
           "  --json        print only the summary, as one JSON object\n"
           "  --edge-angle DEG\n"
           "                add the horn's efficiencies as the feed of a paraxial\n"
           "                reflector whose rim lies DEG off the axis at the focus,\n"
           "                1 to 90, and its best focus\n"
           "  --f-over-d X  the same for the reflector of f/D X, 0.25 to 25\n"
           "                Either takes START:STOP:STEP for a table of reflectors\n"
           "                and the one of the highest aperture efficiency; --csv\n"
           "                then prints that table in place of the pattern table\n"
           "  --cut FILE    write the far field to FILE too, as polar cuts from -180 to\n"
           "                180 degrees by --step, in the cut-file format of reflector\n"
           "                codes: Ludwig-3 co and cross fields, |co|^2 + |cross|^2 the\n"
           "                directivity\n"
           "  --cut-phi LIST\n"
           "                the cuts' azimuths in degrees, comma-separated, each in\n"
           "                [0, 360) (default 0,45,90)\n"
           "  --cut-origin ORIGIN\n"
           "                the point the cuts' phases are referred to: aperture (the\n"
           "                default) or phase-centre\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "Without --csv or --json the output is a report for a person.\n"
           "Exit status: 0 done, 1 the output could not be written, 2 bad arguments.\n"
           "Manual: man velmor-pattern\n";
}

// VELMOR_VERSION has to expand to a string literal, so that it joins the surrounding literals at
// compile time. The result is then static, like the help text.
std::string_view versionText() { return "velmor-pattern " VELMOR_VERSION "\n"; }

}  // namespace pattern
