/*
 * Lists rejected command lines, each with the whole diagnostic the parser must return for it, and
 * prints a case's arguments so that a failing row can be found. The parameterized test in
 * arguments_test makes one instance per row of kBadArguments: it puts the program name before the
 * row's arguments and compares the entire diagnostic line. The good-form tables print their rows
 * through the same PrintTo, with an empty diagnostic. Everything is defined inline, so each test
 * that includes the header shares one kSeeHelp and one table. The rows are grouped by option, and
 * several groups fix the order of the parser's checks: options first, then the table's size, then
 * the operands.
 */
#pragma once
// Every kind of bad command line, with the one line velmor-pattern must
// write for it. arguments_test checks the parser's text; usage_errors_e2e
// checks that the real binary writes exactly that line, exit status 2, and
// nothing on standard output.

#include <ostream>
#include <string>
#include <vector>

// One rejected command line, paired with the exact text expected back as a UsageError's line.
struct BadArguments {
    // Holds only the arguments after argv[0]; the parse helper adds the program name and the
    // terminating null.
    std::vector<std::string> arguments;
    // Diagnostics about which options or operands appear (unknown, ambiguous, missing, extra, or
    // two that conflict) end in kSeeHelp. Those about a given value, such as a range, a count or a
    // bad number, carry no suffix.
    std::string diagnostic;  // without its line end
};

// A failing case names its command line, its bytes escaped.
inline void PrintTo(const BadArguments& bad, std::ostream* out) {
    *out << "velmor-pattern";
    // Each argument is wrapped in brackets so that an empty one, or one with spaces, stays
    // visible: {"--step", ""} prints as velmor-pattern [--step] [].
    for (const std::string& argument : bad.arguments) {
        *out << " [";
        // Printable ASCII from 0x20 through 0x7E, backslash and quote included, passes through
        // unchanged; every other byte is written as \x followed by its hex value.
        for (const char c : argument) {
            // char may be signed, so the byte is cast to unsigned and masked to 0..255; a 0xC2
            // byte held as -62 prints as \xc2, not as ffffffc2. std::hex gives lowercase digits
            // with no padding, so a newline prints as \xa, and std::dec puts the stream back into
            // decimal for later output.
            if (c >= 0x20 && c < 0x7F) {
                *out << c;
            } else {
                *out << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
            }
        }
        *out << "]";
    }
}

// Appended to the diagnostics about the shape of a command line. Being inline, it is one string
// shared by this table and by tests that build the same line, such as the missing-operands check
// in arguments_test.
inline const std::string kSeeHelp = "; see velmor-pattern --help";

inline const BadArguments kBadArguments[] = {
    // Options.
    {{"--foo", "2", "8", "10"}, "velmor-pattern: unknown option '--foo'" + kSeeHelp},
    {{"--foo=1", "2", "8", "10"}, "velmor-pattern: unknown option '--foo=1'" + kSeeHelp},
    {{"-x", "2", "8", "10"}, "velmor-pattern: unknown option '-x'" + kSeeHelp},
    {{"-step", "1", "2", "8", "10"}, "velmor-pattern: unknown option '-step'" + kSeeHelp},
    {{"-h"}, "velmor-pattern: unknown option '-h'" + kSeeHelp},
    {{"--csv=1", "2", "8", "10"}, "velmor-pattern: option --csv takes no value: '--csv=1'" + kSeeHelp},
    {{"--js=", "2", "8", "10"}, "velmor-pattern: option --json takes no value: '--js='" + kSeeHelp},
    {{"2", "8", "10", "--step"}, "velmor-pattern: option --step needs a value: '--step'" + kSeeHelp},
    {{"2", "8", "10", "--to"}, "velmor-pattern: option --to needs a value: '--to'" + kSeeHelp},
    // --to is a prefix of --touchstone: given whole, it is --to.
    {{"2", "8", "10", "--t"}, "velmor-pattern: option '--t' is ambiguous: --to, --touchstone" + kSeeHelp},
    {{"--guide=1", "2", "8", "10"},
     "velmor-pattern: option '--guide=1' is ambiguous: --guide-radius, --guide-length" + kSeeHelp},
    {{"--unit", "mm", "2", "8", "10"}, "velmor-pattern: --unit 'mm' is neither in nor cm"},
    {{"--unit", "IN", "2", "8", "10"}, "velmor-pattern: --unit 'IN' is neither in nor cm"},
    {{"--unit=", "2", "8", "10"}, "velmor-pattern: --unit '' is neither in nor cm"},
    {{"--csv", "--json", "2", "8", "10"}, "velmor-pattern: --csv and --json cannot be given together" + kSeeHelp},
    // A prefix of several options names none of them.
    {{"--c", "2", "8", "10"},
     "velmor-pattern: option '--c' is ambiguous: --csv, --cut, --cut-phi, --cut-origin" + kSeeHelp},
    {{"--cut-", "x", "2", "8", "10"}, "velmor-pattern: option '--cut-' is ambiguous: --cut-phi, --cut-origin" + kSeeHelp},
    {{"--cu=x", "2", "8", "10"},
     "velmor-pattern: option '--cu=x' is ambiguous: --cut, --cut-phi, --cut-origin" + kSeeHelp},
    {{"2", "8", "10", "--json", "--csv"}, "velmor-pattern: --csv and --json cannot be given together" + kSeeHelp},

    // --step and --to.
    {{"--step", "0", "2", "8", "10"}, "velmor-pattern: --step '0' is not above zero"},
    {{"--step", "-0", "2", "8", "10"}, "velmor-pattern: --step '-0' is not above zero"},
    {{"--step", "-1", "2", "8", "10"}, "velmor-pattern: --step '-1' is not above zero"},
    {{"--step=-.5", "2", "8", "10"}, "velmor-pattern: --step '-.5' is not above zero"},
    {{"--step", "abc", "2", "8", "10"}, "velmor-pattern: --step 'abc' is not a number"},
    {{"--step", "1x", "2", "8", "10"}, "velmor-pattern: --step '1x' is not a number"},
    {{"--step", "", "2", "8", "10"}, "velmor-pattern: --step '' is not a number"},
    {{"--step", " 1", "2", "8", "10"}, "velmor-pattern: --step ' 1' is not a number"},
    {{"--step", "1 ", "2", "8", "10"}, "velmor-pattern: --step '1 ' is not a number"},
    {{"--step", "+1", "2", "8", "10"}, "velmor-pattern: --step '+1' is not a number"},
    {{"--step", "0x1", "2", "8", "10"}, "velmor-pattern: --step '0x1' is not a number"},
    {{"--step", "1,5", "2", "8", "10"}, "velmor-pattern: --step '1,5' is not a number"},
    {{"--step", "--csv", "2", "8", "10"}, "velmor-pattern: --step '--csv' is not a number"},
    {{"--step", "inf", "2", "8", "10"}, "velmor-pattern: --step 'inf' is not a finite number"},
    {{"--step", "nan", "2", "8", "10"}, "velmor-pattern: --step 'nan' is not a finite number"},
    {{"--step", "1e999", "2", "8", "10"}, "velmor-pattern: --step '1e999' is beyond the range of a double"},
    {{"--step", "1e-999", "2", "8", "10"}, "velmor-pattern: --step '1e-999' is beyond the range of a double"},
    {{"--to", "0", "2", "8", "10"}, "velmor-pattern: --to '0' is not in (0, 180]"},
    {{"--to", "-5", "2", "8", "10"}, "velmor-pattern: --to '-5' is not in (0, 180]"},
    {{"--to", "180.0001", "2", "8", "10"}, "velmor-pattern: --to '180.0001' is not in (0, 180]"},
    {{"--to", "-nan", "2", "8", "10"}, "velmor-pattern: --to '-nan' is not a finite number"},
    {{"--step", "0.00001", "2", "8", "10"},
     "velmor-pattern: --to '90' at --step '0.00001' gives 9000001 angles, more than 1000000"},
    {{"--step", "0.00009", "2", "8", "10"},
     "velmor-pattern: --to '90' at --step '0.00009' gives 1000001 angles, more than 1000000"},
    {{"--step", "1e-300", "2", "8", "10"}, "velmor-pattern: --step '1e-300' is below 1e-9"},
    {{"--step", "0.99999999e-9", "2", "8", "10"}, "velmor-pattern: --step '0.99999999e-9' is below 1e-9"},
    {{"--to", "180", "--step", "1e-9", "2", "8", "10"},
     "velmor-pattern: --to '180' at --step '1e-9' gives 180000000001 angles, more than 1000000"},

    // --cut, --cut-phi and --cut-origin.
    {{"--cut", "", "2", "8", "10"}, "velmor-pattern: --cut '' names no file"},
    {{"2", "8", "10", "--cut"}, "velmor-pattern: option --cut needs a value: '--cut'" + kSeeHelp},
    {{"--cut-phi", "0,x", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle 'x' is not a number"},
    {{"--cut-phi", "", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '' is not a number"},
    {{"--cut-phi", "0,", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '' is not a number"},
    {{"--cut-phi", "0 45", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '0 45' is not a number"},
    {{"--cut-phi", "nan", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle 'nan' is not a finite number"},
    {{"--cut-phi", "360", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '360' is not in [0, 360)"},
    {{"--cut-phi", "-45", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '-45' is not in [0, 360)"},
    {{"--cut-phi", "0,45,90,4.5e1", "--cut", "c", "2", "8", "10"},
     "velmor-pattern: --cut-phi angle '4.5e1' is given twice"},
    {{"--cut-phi", "-0,0", "--cut", "c", "2", "8", "10"}, "velmor-pattern: --cut-phi angle '0' is given twice"},
    {{"--cut-origin", "centre", "--cut", "c", "2", "8", "10"},
     "velmor-pattern: --cut-origin 'centre' is neither aperture nor phase-centre"},
    {{"--cut-origin", "phase-center", "--cut", "c", "2", "8", "10"},
     "velmor-pattern: --cut-origin 'phase-center' is neither aperture nor phase-centre"},
    {{"--cut-phi", "45", "2", "8", "10"}, "velmor-pattern: --cut-phi needs --cut FILE" + kSeeHelp},
    {{"--cut-origin", "aperture", "2", "8", "10"}, "velmor-pattern: --cut-origin needs --cut FILE" + kSeeHelp},
    {{"--cut", "c", "--step", "180.0001", "2", "8", "10"},
     "velmor-pattern: --cut at --step '180.0001' gives each cut the axis alone: its step must be at most 180"},
    {{"--cut", "c", "--step", "0.00036", "2", "8", "10"},
     "velmor-pattern: --cut at --step '0.00036' gives 3 cuts of 1000001 angles, more than 1000000 lines"},
    {{"--cut", "c", "--cut-phi", "0,90", "--step", "0.0005", "2", "8", "10"},
     "velmor-pattern: --cut at --step '0.0005' gives 2 cuts of 720001 angles, more than 1000000 lines"},
    {{"--cut", "c", "--cut-phi", "7", "--step", "1e-9", "--to", "1e-8", "2", "8", "10"},
     "velmor-pattern: --cut at --step '1e-9' gives 1 cut of 360000000001 angles, more than 1000000 lines"},
    // The order of the checks: --cut's options, then the table's size.
    {{"--cut-phi", "45", "--step", "1e-9", "2", "8", "10"}, "velmor-pattern: --cut-phi needs --cut FILE" + kSeeHelp},
    {{"--cut", "c", "--step", "1e-9", "2", "8", "10"},
     "velmor-pattern: --to '90' at --step '1e-9' gives 90000000001 angles, more than 1000000"},

    // --edge-angle and --f-over-d.
    {{"--edge-angle", "95", "2", "8", "10"}, "velmor-pattern: --edge-angle '95' is not in [1, 90]"},
    {{"--edge-angle", "0.5", "2", "8", "10"}, "velmor-pattern: --edge-angle '0.5' is not in [1, 90]"},
    {{"--edge-angle", "90.0001", "2", "8", "10"}, "velmor-pattern: --edge-angle '90.0001' is not in [1, 90]"},
    {{"--edge-angle", "-30", "2", "8", "10"}, "velmor-pattern: --edge-angle '-30' is not in [1, 90]"},
    {{"--edge-angle", "abc", "2", "8", "10"}, "velmor-pattern: --edge-angle 'abc' is not a number"},
    {{"--edge-angle", "nan", "2", "8", "10"}, "velmor-pattern: --edge-angle 'nan' is not a finite number"},
    {{"--f-over-d", "0.2", "2", "8", "10"}, "velmor-pattern: --f-over-d '0.2' is not in [0.25, 25]"},
    {{"--f-over-d", "25.5", "2", "8", "10"}, "velmor-pattern: --f-over-d '25.5' is not in [0.25, 25]"},
    {{"--f-over-d=", "2", "8", "10"}, "velmor-pattern: --f-over-d '' is not a number"},
    {{"--edge-angle", "30:80", "2", "8", "10"}, "velmor-pattern: --edge-angle '30:80' is neither DEG nor START:STOP:STEP"},
    {{"--f-over-d", "0.3:0.5:0.1:1", "2", "8", "10"},
     "velmor-pattern: --f-over-d '0.3:0.5:0.1:1' is neither X nor START:STOP:STEP"},
    {{"--edge-angle", "30:x:5", "2", "8", "10"}, "velmor-pattern: --edge-angle '30:x:5': STOP 'x' is not a number"},
    {{"--edge-angle", "::", "2", "8", "10"}, "velmor-pattern: --edge-angle '::': START '' is not a number"},
    {{"--edge-angle", "30:80:1e999", "2", "8", "10"},
     "velmor-pattern: --edge-angle '30:80:1e999': STEP '1e999' is beyond the range of a double"},
    {{"--edge-angle", "0:80:5", "2", "8", "10"}, "velmor-pattern: --edge-angle '0:80:5': START '0' is not in [1, 90]"},
    {{"--edge-angle", "30:91:5", "2", "8", "10"}, "velmor-pattern: --edge-angle '30:91:5': STOP '91' is not in [1, 90]"},
    {{"--f-over-d", "0.1:0.5:0.1", "2", "8", "10"},
     "velmor-pattern: --f-over-d '0.1:0.5:0.1': START '0.1' is not in [0.25, 25]"},
    {{"--edge-angle", "30:80:0", "2", "8", "10"}, "velmor-pattern: --edge-angle '30:80:0': STEP '0' is not above zero"},
    {{"--edge-angle", "30:80:-5", "2", "8", "10"}, "velmor-pattern: --edge-angle '30:80:-5': STEP '-5' is not above zero"},
    {{"--edge-angle", "80:30:5", "2", "8", "10"}, "velmor-pattern: --edge-angle '80:30:5': STOP '30' is below START '80'"},
    {{"--edge-angle", "1:90:0.05", "2", "8", "10"}, "velmor-pattern: --edge-angle '1:90:0.05' gives 1781 rows, more than 1000"},
    {{"--edge-angle", "1:90:0.089", "2", "8", "10"}, "velmor-pattern: --edge-angle '1:90:0.089' gives 1001 rows, more than 1000"},
    {{"--f-over-d", "0.25:25:1e-300", "2", "8", "10"},
     "velmor-pattern: --f-over-d '0.25:25:1e-300' gives 2.475e+301 rows, more than 1000"},
    {{"--edge-angle", "30", "--f-over-d", "0.5", "2", "8", "10"},
     "velmor-pattern: --edge-angle and --f-over-d cannot be given together" + kSeeHelp},
    {{"--f-over-d", "0.5", "--edge-angle", "30", "2", "8", "10"},
     "velmor-pattern: --edge-angle and --f-over-d cannot be given together" + kSeeHelp},
    {{"2", "8", "10", "--edge-angle"}, "velmor-pattern: option --edge-angle needs a value: '--edge-angle'" + kSeeHelp},
    {{"--edge-angle", "30", "x", "8", "10"}, "velmor-pattern: RADIUS 'x' is not a number"},

    // --model, --band and the full-wave model's options.
    {{"--model", "fullwave", "2", "8", "10"}, "velmor-pattern: --model 'fullwave' is neither aperture nor full-wave"},
    {{"--model=", "2", "8", "10"}, "velmor-pattern: --model '' is neither aperture nor full-wave"},
    {{"--band", "10", "2", "8"}, "velmor-pattern: --band '10' is not START:STOP:STEP"},
    {{"--band", "9:11", "2", "8"}, "velmor-pattern: --band '9:11' is not START:STOP:STEP"},
    {{"--band", "9:x:1", "2", "8"}, "velmor-pattern: --band '9:x:1': STOP 'x' is not a number"},
    {{"--band", "0:11:1", "2", "8"}, "velmor-pattern: --band '0:11:1': START '0' is not in [1e-4, 1e5]"},
    {{"--band", "9:2e5:1", "2", "8"}, "velmor-pattern: --band '9:2e5:1': STOP '2e5' is not in [1e-4, 1e5]"},
    {{"--band", "11:9:1", "2", "8"}, "velmor-pattern: --band '11:9:1': STOP '9' is below START '11'"},
    {{"--band", "9:11:0", "2", "8"}, "velmor-pattern: --band '9:11:0': STEP '0' is not above zero"},
    {{"--band", "9:11:0.001", "2", "8"}, "velmor-pattern: --band '9:11:0.001' gives 2001 rows, more than 1000"},
    {{"--band", "9:11:1", "--edge-angle", "20", "2", "8"},
     "velmor-pattern: --edge-angle needs one frequency, not --band" + kSeeHelp},
    {{"--f-over-d", "1", "--band", "9:11:1", "2", "8"},
     "velmor-pattern: --f-over-d needs one frequency, not --band" + kSeeHelp},
    {{"--band", "9:11:1", "--cut", "c", "2", "8"}, "velmor-pattern: --cut needs one frequency, not --band" + kSeeHelp},
    {{"--model", "full-wave", "--guide-radius", "0", "2", "8", "10"},
     "velmor-pattern: --guide-radius '0' is not above zero"},
    {{"--model", "full-wave", "--guide-length", "-1", "2", "8", "10"},
     "velmor-pattern: --guide-length '-1' is not above zero"},
    {{"--model", "full-wave", "--guide-length", "inf", "2", "8", "10"},
     "velmor-pattern: --guide-length 'inf' is not a finite number"},
    {{"--model", "full-wave", "--wall", "-0.1", "2", "8", "10"}, "velmor-pattern: --wall '-0.1' is below zero"},
    {{"--model", "full-wave", "--wall", "thin", "2", "8", "10"}, "velmor-pattern: --wall 'thin' is not a number"},
    {{"--model", "full-wave", "--density", "5.9", "2", "8", "10"}, "velmor-pattern: --density '5.9' is not in [6, 60]"},
    {{"--model", "full-wave", "--density", "61", "2", "8", "10"}, "velmor-pattern: --density '61' is not in [6, 60]"},
    {{"--model", "full-wave", "--profile", "", "10"}, "velmor-pattern: --profile '' names no file"},
    {{"--model", "full-wave", "--touchstone=", "2", "8", "10"}, "velmor-pattern: --touchstone '' names no file"},
    // Each needs the full-wave model; the first given is named.
    {{"--wall", "0", "--guide-radius", "1", "2", "8", "10"},
     "velmor-pattern: --wall needs --model full-wave" + kSeeHelp},
    {{"--guide-length", "1", "2", "8", "10"}, "velmor-pattern: --guide-length needs --model full-wave" + kSeeHelp},
    {{"--density", "12", "2", "8", "10"}, "velmor-pattern: --density needs --model full-wave" + kSeeHelp},
    {{"--profile", "horn.profile", "10"}, "velmor-pattern: --profile needs --model full-wave" + kSeeHelp},
    {{"--touchstone", "s.s1p", "2", "8", "10"}, "velmor-pattern: --touchstone needs --model full-wave" + kSeeHelp},
    {{"--model", "full-wave", "--touchstone", "s.s1p", "--model", "aperture", "2", "8", "10"},
     "velmor-pattern: --touchstone needs --model full-wave" + kSeeHelp},
    // A profile is the whole horn.
    {{"--model", "full-wave", "--profile", "p", "--guide-radius", "1", "10"},
     "velmor-pattern: --profile and --guide-radius cannot be given together" + kSeeHelp},
    {{"--model", "full-wave", "--wall", "0", "--profile", "p", "10"},
     "velmor-pattern: --profile and --wall cannot be given together" + kSeeHelp},
    // The operands each form takes.
    {{"--band", "9:11:1", "2", "8", "10"}, "velmor-pattern: extra operand '10'" + kSeeHelp},
    {{"--band", "9:11:1", "2"}, "velmor-pattern: missing SLANT" + kSeeHelp},
    {{"--model", "full-wave", "--profile", "p"}, "velmor-pattern: missing FREQUENCY" + kSeeHelp},
    {{"--model", "full-wave", "--profile", "p", "2", "8", "10"}, "velmor-pattern: extra operand '8'" + kSeeHelp},
    {{"--model", "full-wave", "--profile", "p", "--band", "9:11:1", "10"},
     "velmor-pattern: extra operand '10'" + kSeeHelp},
    {{"--model", "full-wave", "--profile", "p", "-10"}, "velmor-pattern: FREQUENCY '-10' is not above zero"},
    // The full-wave model leaves a >= L to its geometry check; the aperture
    // model's band refuses it here, and ka at the band's top.
    {{"--band", "9:11:1", "8", "2"}, "velmor-pattern: RADIUS '8' is not below SLANT '2': no cone has a >= L"},
    {{"--band", "1:11:1", "200", "400"},
     "velmor-pattern: RADIUS '200' in at the top of --band '1:11:1': ka = 1171.16 is above 1000"},

    // Operands: how many.
    {{}, "velmor-pattern: missing RADIUS, SLANT and FREQUENCY" + kSeeHelp},
    {{"--csv"}, "velmor-pattern: missing RADIUS, SLANT and FREQUENCY" + kSeeHelp},
    {{"2"}, "velmor-pattern: missing SLANT and FREQUENCY" + kSeeHelp},
    {{"2", "8"}, "velmor-pattern: missing FREQUENCY" + kSeeHelp},
    {{"2", "8", "10", "5"}, "velmor-pattern: extra operand '5'" + kSeeHelp},
    {{"2", "8", "10", "--", "--csv"}, "velmor-pattern: extra operand '--csv'" + kSeeHelp},

    // Operands: their values, checked in order.
    {{"x", "8", "10"}, "velmor-pattern: RADIUS 'x' is not a number"},
    {{"-", "8", "10"}, "velmor-pattern: RADIUS '-' is not a number"},
    {{"2", "8in", "10"}, "velmor-pattern: SLANT '8in' is not a number"},
    {{"2", "8", "10GHz"}, "velmor-pattern: FREQUENCY '10GHz' is not a number"},
    {{"2", "8", "1.5D1"}, "velmor-pattern: FREQUENCY '1.5D1' is not a number"},
    {{"x", "y", "z"}, "velmor-pattern: RADIUS 'x' is not a number"},
    {{"0", "8", "10"}, "velmor-pattern: RADIUS '0' is not above zero"},
    {{"-1", "8", "10"}, "velmor-pattern: RADIUS '-1' is not above zero"},
    {{"-.5", "8", "10"}, "velmor-pattern: RADIUS '-.5' is not above zero"},
    {{"-1e-3", "8", "10"}, "velmor-pattern: RADIUS '-1e-3' is not above zero"},
    {{"--", "-1", "8", "10"}, "velmor-pattern: RADIUS '-1' is not above zero"},
    {{"2", "-8", "10"}, "velmor-pattern: SLANT '-8' is not above zero"},
    {{"2", "8", "-0"}, "velmor-pattern: FREQUENCY '-0' is not above zero"},
    {{"-inf", "8", "10"}, "velmor-pattern: RADIUS '-inf' is not a finite number"},
    {{"2", "infinity", "10"}, "velmor-pattern: SLANT 'infinity' is not a finite number"},
    {{"2", "8", "nan"}, "velmor-pattern: FREQUENCY 'nan' is not a finite number"},
    {{"2", "1e999", "10"}, "velmor-pattern: SLANT '1e999' is beyond the range of a double"},
    // The range served: each from 1e-4 to 1e5.
    {{"2", "1e39", "10"}, "velmor-pattern: SLANT '1e39' is not in [1e-4, 1e5]"},
    {{"1e-50", "8", "10"}, "velmor-pattern: RADIUS '1e-50' is not in [1e-4, 1e5]"},
    {{"2", "8", "3.5e38"}, "velmor-pattern: FREQUENCY '3.5e38' is not in [1e-4, 1e5]"},
    {{"1e-37", "2e-37", "3e30"}, "velmor-pattern: RADIUS '1e-37' is not in [1e-4, 1e5]"},
    {{"0.99999e-4", "8", "10"}, "velmor-pattern: RADIUS '0.99999e-4' is not in [1e-4, 1e5]"},
    {{"2", "100000.01", "10"}, "velmor-pattern: SLANT '100000.01' is not in [1e-4, 1e5]"},
    {{"2", "8", "0.00009"}, "velmor-pattern: FREQUENCY '0.00009' is not in [1e-4, 1e5]"},
    {{"2", "8", "1.00001e5"}, "velmor-pattern: FREQUENCY '1.00001e5' is not in [1e-4, 1e5]"},
    {{"8", "2", "10"}, "velmor-pattern: RADIUS '8' is not below SLANT '2': no cone has a >= L"},
    {{"2", "2", "10"}, "velmor-pattern: RADIUS '2' is not below SLANT '2': no cone has a >= L"},
    {{"2", "2.0", "10"}, "velmor-pattern: RADIUS '2' is not below SLANT '2.0': no cone has a >= L"},
    {{"300", "400", "10"}, "velmor-pattern: RADIUS '300' in at FREQUENCY '10' GHz: ka = 1597.03 is above 1000"},
    {{"--unit", "cm", "500", "600", "10"},
     "velmor-pattern: RADIUS '500' cm at FREQUENCY '10' GHz: ka = 1047.92 is above 1000"},
    {{"1e5", "1e5", "1e5"}, "velmor-pattern: RADIUS '1e5' is not below SLANT '1e5': no cone has a >= L"},
    {{"99999", "1e5", "1e5"},
     "velmor-pattern: RADIUS '99999' in at FREQUENCY '1e5' GHz: ka = 5.32339e+09 is above 1000"},

    // The order of the checks: options, the table's size, operands.
    {{"x", "--step", "0", "8", "10"}, "velmor-pattern: --step '0' is not above zero"},
    {{"--step", "0.00001", "x"}, "velmor-pattern: --to '90' at --step '0.00001' gives 9000001 angles, more than 1000000"},
    {{"--foo", "--help"}, "velmor-pattern: unknown option '--foo'" + kSeeHelp},
    {{"--step", "0", "--version"}, "velmor-pattern: --step '0' is not above zero"},

    // What a diagnostic shows of an argument.
    {{"2\n", "8", "10"}, "velmor-pattern: RADIUS '2\\n' is not a number"},
    {{"\t", "8", "10"}, "velmor-pattern: RADIUS '\\t' is not a number"},
    {{"\x1b[31m", "8", "10"}, "velmor-pattern: RADIUS '\\x1B[31m' is not a number"},
    {{"it's", "8", "10"}, "velmor-pattern: RADIUS 'it\\'s' is not a number"},
    {{"a\\b", "8", "10"}, "velmor-pattern: RADIUS 'a\\\\b' is not a number"},
    {{"\xc2\xb5m", "8", "10"}, "velmor-pattern: RADIUS '\\xC2\\xB5m' is not a number"},
    {{std::string(100, '7') + "x", "8", "10"},
     "velmor-pattern: RADIUS '" + std::string(40, '7') + "'... is not a number"},
};
