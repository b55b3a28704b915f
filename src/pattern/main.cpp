// velmor-pattern: the radiation pattern, cross-polarisation and phase
// centre of one conical TE11 horn, from its aperture field or from a
// full-wave solution, at one frequency or over a band.
//
// The one place that meets the process: the arguments come in, the
// profile file is read, standard output and standard error go out, and the
// exit status is chosen:
//   0  the output was written;
//   1  standard output, the cut file or the Touchstone file could not be
//      written (a full disc, a closed pipe, a file-size limit, no
//      permission), or the run failed for want of memory;
//   2  a usage error: one line on standard error, nothing on standard
//      output. Bad geometry is one: a profile that cannot be read or is no
//      horn, a cone or feed the full-wave model refuses, a feed guide out
//      of its single-mode band, a problem too large, and a guide in which
//      the solver finds no room to launch or read its wave; all of them
//      before anything is written.
//
// The files are written first, each whole or not at all (FileOutput), so
// that a run whose file fails writes nothing on standard output.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <variant>

#include "aperture/horn_pattern.hpp"
#include "pattern/angle_grid.hpp"
#include "pattern/arguments.hpp"
#include "pattern/band_output.hpp"
#include "pattern/band_summary.hpp"
#include "pattern/buffered_output.hpp"
#include "pattern/csv_output.hpp"
#include "pattern/cut_file.hpp"
#include "pattern/file_output.hpp"
#include "pattern/fullwave_horn.hpp"
#include "pattern/fullwave_json.hpp"
#include "pattern/fullwave_report.hpp"
#include "pattern/fullwave_summary.hpp"
#include "pattern/horn_solutions.hpp"
#include "pattern/horn_summary.hpp"
#include "pattern/integrated_values.hpp"
#include "pattern/json_output.hpp"
#include "pattern/quoted_argument.hpp"
#include "pattern/reflector_csv.hpp"
#include "pattern/report_output.hpp"
#include "pattern/run_frequencies.hpp"
#include "pattern/touchstone.hpp"
#include "pattern/usage_text.hpp"

namespace {

constexpr int kDone = 0;
constexpr int kOutputFailed = 1;
constexpr int kUsageError = 2;

// A profile of fullwave::kMostProfileCorners corners, each on a line with a
// comment, is well under a megabyte; a larger file is no profile, and
// reading it whole (or /dev/zero) would only use memory.
constexpr std::size_t kMostProfileBytes = 16 * 1024 * 1024;

// One line on standard error; a failure to write it has nowhere to go.
int fail(const std::string& line, int status) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text.data(), text.size());
    return status;
}

int fail(const std::string& what, const char* detail, int status) {
    return fail(std::string(pattern::kDiagnosticPrefix) + what + detail, status);
}

// The profile file's text into `text`, or the line that says why it cannot
// be read.
std::optional<std::string> readProfile(std::string_view path, std::string& text) {
    const std::string shown = "cannot read profile " + pattern::quoteArgument(path) + ": ";
    const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return shown + std::strerror(errno);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || text.size() + static_cast<std::size_t>(got) > kMostProfileBytes) {
            const std::string why = got < 0 ? std::strerror(errno) : "it is larger than 16 MiB";
            ::close(fd);
            return shown + why;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return std::nullopt;
}

// The polar cuts of `pattern`, to the file --cut names. Throws OutputFailure.
void writeCuts(const pattern::Request& request, double wavelength, const farfield::Pattern& pattern,
               const pattern::PhaseCentre (&phaseCentres)[2]) {
    using namespace pattern;
    const double origin =
        cutOriginWavelengths(request.cut->origin, phaseCentres[0].wavelengths, phaseCentres[1].wavelengths);
    FileOutput file{std::string(request.cut->path)};
    writeCutFile(request, wavelength, pattern, origin, file);
    file.commit();
}

void writeTouchstoneFile(const pattern::Request& request, const pattern::FullWaveSetup& setup, int decimals,
                         const std::vector<pattern::TouchstonePoint>& points) {
    pattern::FileOutput file{std::string(*request.fullWave.touchstone)};
    pattern::writeTouchstone(request, setup, decimals, points, file);
    file.commit();
}

int cannotWrite(std::string_view path, const pattern::OutputFailure& failure) {
    return fail("cannot write " + pattern::quoteArgument(path) + ": ", std::strerror(failure.error), kOutputFailed);
}

// The aperture model at one frequency: the summary the report and the JSON
// print, the cut file, then the output. Cuts referred to the phase centres
// take them from that summary, and fit them only for a CSV, which has none.
// Throws OutputFailure for standard output; the cut file's failure is
// returned as its status.
int runAperture(const pattern::Request& request, pattern::TextSink& out) {
    using namespace pattern;
    const HornQuantities horn =
        hornQuantities(request.radius.value, request.slant.value, request.frequency.value, request.unit);
    const aperture::HornPattern hornPattern(horn.ka, horn.s);
    std::optional<HornSummary> summary;
    if (request.format != OutputFormat::csv) summary = summariseHorn(request, horn, hornPattern);
    if (request.cut) {
        PhaseCentre centres[2] = {};
        if (request.cut->origin == CutOrigin::phaseCentre) {
            const IntegratedValues integrated = summary ? summary->integrated : integratedValues(hornPattern);
            centres[0] = integrated.phaseCentre[0];
            centres[1] = integrated.phaseCentre[1];
        }
        try {
            writeCuts(request, horn.wavelength, hornPattern, centres);
        } catch (const OutputFailure& failure) {
            return cannotWrite(request.cut->path, failure);
        }
    }
    const AngleGrid grid = angleGrid(request.step.value, request.to.value);
    switch (request.format) {
    case OutputFormat::csv:
        if (request.edge && request.edge->scan)
            writeReflectorCsv(reflectorValues(hornPattern, *request.edge), horn.wavelength, out);
        else
            writeCsv(hornPattern, grid, out);
        break;
    case OutputFormat::json: writeJson(*summary, out); break;
    case OutputFormat::report: writeReport(*summary, hornPattern, grid, out); break;
    }
    return kDone;
}

void writeBand(const pattern::Request& request, const pattern::BandSummary& band, pattern::TextSink& out) {
    using namespace pattern;
    switch (request.format) {
    case OutputFormat::csv: return writeBandCsv(band, out);
    case OutputFormat::json: return writeBandJson(band, out);
    case OutputFormat::report: return writeBandReport(band, out);
    }
}

// The full-wave run: the body built and checked, solved at every
// frequency, then the files and the output. Throws OutputFailure for
// standard output; a file's failure is returned as its status.
int runFullWave(const pattern::Request& request, pattern::TextSink& out) {
    using namespace pattern;
    const ScanValues frequencies = runFrequencies(request);
    std::string profileText;
    if (request.fullWave.profile) {
        if (const std::optional<std::string> error = readProfile(*request.fullWave.profile, profileText))
            return fail(std::string(kDiagnosticPrefix) + *error, kUsageError);
    }
    const fullwave::Checked<FullWaveHorn> checked = fullWaveHorn(request, frequencies, profileText);
    if (const auto* error = std::get_if<fullwave::GeometryError>(&checked))
        return fail(std::string(kDiagnosticPrefix) + error->line, kUsageError);
    const FullWaveHorn& horn = std::get<FullWaveHorn>(checked);

    std::vector<fullwave::HornSolution> solutions;
    try {
        solutions = hornSolutions(horn.body, frequencies.values, request.fullWave.density.value);
    } catch (const std::invalid_argument& refusal) {
        return fail(std::string(kDiagnosticPrefix) + "cannot solve this horn: " + refusal.what(), kUsageError);
    }

    if (request.band) {
        const BandSummary band = summariseFullWaveBand(request, frequencies, horn, solutions);
        if (request.fullWave.touchstone) {
            std::vector<TouchstonePoint> points;
            for (const BandRow& row : band.rows) points.push_back({row.frequencyGHz, *row.fullWave});
            try {
                writeTouchstoneFile(request, *band.setup, frequencies.decimals, points);
            } catch (const OutputFailure& failure) {
                return cannotWrite(*request.fullWave.touchstone, failure);
            }
        }
        writeBand(request, band, out);
        return kDone;
    }

    const fullwave::HornSolution& solution = solutions.front();
    const FullWaveSummary summary = summariseFullWave(request, horn, solution);
    try {
        if (request.cut) writeCuts(request, summary.wavelength, solution.pattern, summary.integrated.phaseCentre);
    } catch (const OutputFailure& failure) {
        return cannotWrite(request.cut->path, failure);
    }
    try {
        if (request.fullWave.touchstone)
            writeTouchstoneFile(request, summary.setup, frequencies.decimals,
                                {{summary.frequencyGHz, summary.fullWave}});
    } catch (const OutputFailure& failure) {
        return cannotWrite(*request.fullWave.touchstone, failure);
    }
    const AngleGrid grid = angleGrid(request.step.value, request.to.value);
    switch (request.format) {
    case OutputFormat::csv:
        if (request.edge && request.edge->scan)
            writeReflectorCsv(*summary.reflector, summary.wavelength, out);
        else
            writeCsv(solution.pattern, grid, out);
        break;
    case OutputFormat::json: writeFullWaveJson(summary, out); break;
    case OutputFormat::report: writeFullWaveReport(summary, solution.pattern, grid, out); break;
    }
    return kDone;
}

int run(int argc, const char* const argv[]) {
    using namespace pattern;
    const Arguments arguments = parseArguments(argc, argv);
    if (const auto* error = std::get_if<UsageError>(&arguments)) return fail(error->line, kUsageError);
    BufferedOutput out(STDOUT_FILENO);
    try {
        if (std::holds_alternative<ShowHelp>(arguments)) {
            out.put(helpText());
        } else if (std::holds_alternative<ShowVersion>(arguments)) {
            out.put(versionText());
        } else {
            const Request& request = std::get<Request>(arguments);
            if (request.model == Model::fullWave) {
                if (const int status = runFullWave(request, out); status != kDone) return status;
            } else if (request.band) {
                writeBand(request, summariseApertureBand(request, runFrequencies(request)), out);
            } else {
                if (const int status = runAperture(request, out); status != kDone) return status;
            }
        }
        out.flush();
    } catch (const OutputFailure& failure) {
        return fail("cannot write standard output: ", std::strerror(failure.error), kOutputFailed);
    }
    return kDone;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A closed pipe and a file-size limit are reported from the write, as
    // EPIPE and EFBIG, instead of killing the process without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {  // std::bad_alloc, from the physics' tables or the text
        return fail("cannot run: ", error.what(), kOutputFailed);
    }
}
