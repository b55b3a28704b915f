#include "fullwave/segmentation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace fullwave {

namespace {

constexpr double kPi = std::numbers::pi;
// F a hair above an integer is that integer: a piece of exactly 3 h is 3
// segments, not 4, whatever the rounding of its length.
constexpr double kCountSlack = 1e-12;

bool isClosed(const Path& path) {
    const auto& c = path.corners;
    return c.size() > 2 && c.front().r == c.back().r && c.front().z == c.back().z;
}

// The air's angle at a corner reached from `before` and left towards
// `after`: pi less the left turn (the air lies on the left).
double airAngle(Point before, Point at, Point after) {
    const double r1 = at.r - before.r, z1 = at.z - before.z;
    const double r2 = after.r - at.r, z2 = after.z - at.z;
    return kPi - std::atan2(r1 * z2 - z1 * r2, r1 * r2 + z1 * z2);
}

// The air's angle at corner k of the path; none at a pole, 2 pi at a free
// edge.
std::optional<double> cornerAngle(const Path& path, std::size_t k) {
    const auto& c = path.corners;
    const std::size_t last = c.size() - 1;
    if (isClosed(path) && (k == 0 || k == last)) return airAngle(c[last - 1], c[0], c[1]);
    if (k == 0 || k == last) {
        if (c[k].r == 0) return std::nullopt;
        return 2 * kPi;
    }
    return airAngle(c[k - 1], c[k], c[k + 1]);
}

// The wanted first segment at an end with this air angle, if graded.
std::optional<double> firstSegment(std::optional<double> angle, double h, const SegmentOptions& options) {
    if (!options.graded || !angle || !(*angle > kPi)) return std::nullopt;
    const double nu = kPi / *angle;
    return h * std::pow(options.edgeFraction, 2 * (1 - nu));
}

// One straight piece's wanted segment length s(x), piecewise linear
// between breakpoints, and its cut.
class PieceCut {
public:
    PieceCut(double length, double h, std::optional<double> first, std::optional<double> last,
             const SegmentOptions& options)
        : length_(length), h_(h), slope_(std::log(options.growth)) {
        const double toRamp = slope_ / (options.growth - 1);
        if (first) start_ = *first * toRamp;
        if (last) end_ = *last * toRamp;
        std::vector<double> x{0, length};
        if (start_) x.push_back((h - *start_) / slope_);
        if (end_) x.push_back(length - (h - *end_) / slope_);
        if (start_ && end_) x.push_back((*end_ - *start_ + slope_ * length) / (2 * slope_));
        std::sort(x.begin(), x.end());
        for (const double at : x)
            if (at >= 0 && at <= length && (x_.empty() || at > x_.back())) x_.push_back(at);
        double total = 0;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            s_.push_back(wanted(x_[i]));
            if (i > 0) total += integral(i);
            f_.push_back(total);
        }
        count_ = std::max<double>(options.leastPerPiece, std::ceil(total * (1 - kCountSlack)));
    }

    double count() const { return count_; }

    // The distances from the piece's start of the nodes inside it.
    std::vector<double> interiorNodes() const {
        const auto n = static_cast<std::size_t>(count_);
        std::vector<double> at;
        std::size_t i = 1;
        for (std::size_t k = 1; k < n; ++k) {
            const double target = f_.back() * static_cast<double>(k) / static_cast<double>(n);
            while (i + 1 < x_.size() && f_[i] < target) ++i;
            at.push_back(std::clamp(position(i, target - f_[i - 1]), x_[i - 1], x_[i]));
        }
        return at;
    }

private:
    double wanted(double x) const {
        double s = h_;
        if (start_) s = std::min(s, *start_ + slope_ * x);
        if (end_) s = std::min(s, *end_ + slope_ * (length_ - x));
        return s;
    }

    // The slope of s on [x_(i-1), x_i].
    double rise(std::size_t i) const { return (s_[i] - s_[i - 1]) / (x_[i] - x_[i - 1]); }

    // Integral of dx / s over [x_(i-1), x_i]: ln(s_i / s_(i-1)) / rise, or
    // width / s where s is constant.
    double integral(std::size_t i) const {
        const double width = x_[i] - x_[i - 1];
        if (s_[i] == s_[i - 1]) return width / s_[i];
        return std::log1p((s_[i] - s_[i - 1]) / s_[i - 1]) / rise(i);
    }

    // The x in [x_(i-1), x_i] at which the integral from x_(i-1) is `part`.
    double position(std::size_t i, double part) const {
        if (s_[i] == s_[i - 1]) return x_[i - 1] + part * s_[i];
        const double m = rise(i);
        return x_[i - 1] + s_[i - 1] * std::expm1(m * part) / m;
    }

    double length_, h_, slope_;
    std::optional<double> start_, end_;
    std::vector<double> x_, s_, f_;
    double count_ = 0;
};

double pieceLength(Point a, Point b) { return std::hypot(b.r - a.r, b.z - a.z); }

PieceCut cutOf(const Path& path, std::size_t k, double h, const SegmentOptions& options) {
    const Point a = path.corners[k], b = path.corners[k + 1];
    return PieceCut(pieceLength(a, b), h, firstSegment(cornerAngle(path, k), h, options),
                    firstSegment(cornerAngle(path, k + 1), h, options), options);
}

}  // namespace

double segmentCount(const Surface& surface, double wavelength, double perWavelength, const SegmentOptions& options) {
    const double h = wavelength / perWavelength;
    double total = 0;
    for (const Path& path : surface.paths)
        for (std::size_t k = 0; k + 1 < path.corners.size(); ++k) total += cutOf(path, k, h, options).count();
    return total;
}

Segmented segment(const Surface& surface, double wavelength, double perWavelength, const SegmentOptions& options) {
    const double h = wavelength / perWavelength;
    Segmented cut;
    for (const Path& path : surface.paths) {
        std::vector<Point> nodes{path.corners.front()};
        for (std::size_t k = 0; k + 1 < path.corners.size(); ++k) {
            const Point a = path.corners[k], b = path.corners[k + 1];
            const double length = pieceLength(a, b);
            for (const double x : cutOf(path, k, h, options).interiorNodes()) {
                const double t = x / length;
                nodes.push_back({a.r + t * (b.r - a.r), a.z + t * (b.z - a.z)});
            }
            nodes.push_back(b);
        }
        cut.nodes.push_back(std::move(nodes));
    }
    return cut;
}

std::size_t segmentCount(const Segmented& segmented) {
    std::size_t total = 0;
    for (const auto& nodes : segmented.nodes) total += nodes.size() - 1;
    return total;
}

}  // namespace fullwave
