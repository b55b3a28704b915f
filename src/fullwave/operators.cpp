#include "fullwave/operators.hpp"

#include <algorithm>
#include <complex>
#include <numbers>
#include <thread>
#include <vector>

#include "fullwave/ring_integrals.hpp"

namespace fullwave {
namespace {

using cd = std::complex<double>;
constexpr cd j{0, 1};
constexpr double kPi = std::numbers::pi;

// One segment pair's share of the matrix: [test comp][test node][source
// comp][source node], comp 0 = t, 1 = phi, node 0 = a, 1 = b.
struct Block {
    cd z[2][2][2][2]{};
};

Point at(const Element& e, double u) { return {e.a.r + u * (e.b.r - e.a.r), e.a.z + u * (e.b.z - e.a.z)}; }

// Adds one quadrature point of the pair: the observation point at u on
// `test`, the source point at v on `source`, `weight` the rule's weight
// times both lengths, m the ring moments between the two points.
void addPoint(Block& block, const Element& test, const Element& source, double u, double v,
              double weight, const RingMoments& m, const Operator& op) {
    const Point p = at(test, u), q = at(source, v);
    const double t[2] = {1 - u, u}, s[2] = {1 - v, v};
    const double dt[2] = {-1 / test.length, 1 / test.length};
    const double ds[2] = {-1 / source.length, 1 / source.length};
    const double kappa = op.kappa;

    // Electric: the cos(n psi) moments from the v-moments, c = 1 - v.
    const cd e1 = m.e[0] - m.e[1];                     // int c
    const cd e2 = m.e[0] - 2.0 * m.e[1] + m.e[2];      // int c^2
    const cd e02 = 2.0 * m.e[1] - m.e[2];              // int (1 - c^2)
    const cd a = j * kappa * op.alpha * weight;
    const cd scalar = e1 / (kappa * kappa);
    const cd tt = a * (test.tr * source.tr * e2 + test.tz * source.tz * e1);
    const cd tp = -a * j * test.tr * e02;
    const cd pt = a * j * source.tr * e02;
    const cd pp = a * e2;

    // Magnetic, with the test segment's normal n = (-tz, tr) and
    // delta = p - q in the (rho, z) plane.
    const double beta = (1 - op.alpha) * weight;
    const double nr = -test.tz, nz = test.tr;
    const double dr = p.r - q.r, dz = p.z - q.z;
    const double tDelta = test.tr * dr + test.tz * dz;
    const double nDelta = nr * dr + nz * dz;
    const double nTs = nr * source.tr + nz * source.tz;
    const double tTs = test.tr * source.tr + test.tz * source.tz;
    const double a0 = tDelta * nTs - tTs * nDelta;
    const double a1 = -tDelta * nr * source.tr + test.tr * q.r * nTs - tTs * nr * q.r + test.tr * source.tr * nDelta;
    const double b = nr * p.r + nz * dz;
    const double qpt = q.r * nz * source.tz + source.tr * nr * p.r + source.tr * nz * dz;
    const cd g02 = 2.0 * m.g[1] - m.g[2];
    // Minus K, the sign it has in the equation.
    const cd ktt = beta * (a0 * m.g[0] + (a1 - a0) * m.g[1] - a1 * m.g[2]);
    const cd kpp = beta * (-nDelta * m.g[0] + (b + nDelta) * m.g[1] - b * m.g[2]);
    const cd ktp = beta * j * dz * g02;
    const cd kpt = -beta * j * qpt * g02;

    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 2; ++k) {
            const double ts = t[i] * s[k];
            block.z[0][i][0][k] += (tt + ktt) * ts - a * scalar * (dt[i] * ds[k]);
            block.z[0][i][1][k] += (tp + ktp) * ts - a * j * scalar * (dt[i] * s[k] / q.r);
            block.z[1][i][0][k] += (pt + kpt) * ts + a * j * scalar * (t[i] / p.r * ds[k]);
            block.z[1][i][1][k] += (pp + kpp) * ts - a * scalar * (t[i] / p.r * s[k] / q.r);
        }
    }
}

// The identity term of the magnetic equation on a segment with itself:
// (1 - alpha) / 2 times the Gram matrix 2 pi int T_i T_k / rho dt.
void addIdentity(Block& block, const Element& e, const Operator& op) {
    if (op.alpha >= 1) return;
    const numerics::Quadrature& q = gaussRule(op.orders.singular);
    for (std::size_t n = 0; n < q.t.size(); ++n) {
        const double u = q.t[n];
        const double rho = at(e, u).r;
        const double t[2] = {1 - u, u};
        const double w = (1 - op.alpha) * kPi * e.length * q.w[n] / rho;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                for (int c = 0; c < 2; ++c) block.z[c][i][c][k] += w * t[i] * t[k];
    }
}

int unknown(const Element& e, int comp, int node) { return comp == 0 ? e.t[node] : e.phi[node]; }

void scatter(Eigen::MatrixXcd& z, const Block& block, const Element& test, const Element& source) {
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 2; ++i) {
            const int row = unknown(test, c, i);
            if (row < 0) continue;
            for (int d = 0; d < 2; ++d)
                for (int k = 0; k < 2; ++k) {
                    const int col = unknown(source, d, k);
                    if (col >= 0) z(row, col) += block.z[c][i][d][k];
                }
        }
}

// Fills the pairs (p, q) of `pairs` into z. With `both`, a pair p != q also
// fills (q, p) from the same ring moments.
void fillPairs(Eigen::MatrixXcd& z, const std::vector<Element>& tests, const std::vector<Element>& sources,
               const std::vector<std::pair<int, int>>& pairs, bool both, bool square, const Operator& op) {
    for (const auto& [p, q] : pairs) {
        const Element& e = tests[p];
        const Element& f = sources[q];
        const bool self = square && p == q;
        const PairRule& rule = pairRule(e, f, self, op.orders);
        Block forward, backward;
        const double lengths = e.length * f.length;
        for (const PairPoint& point : rule.points) {
            const Point p = at(e, point.u), q = at(f, point.v);
            // The separation from the rule's exact offsets where the points
            // nearly meet (pair_rules.hpp).
            double dr = p.r - q.r, dz = p.z - q.z;
            if (rule.kind == PairKind::self) {
                dr = point.du * (e.b.r - e.a.r);
                dz = point.du * (e.b.z - e.a.z);
            } else if (rule.kind == PairKind::touching) {
                dr = point.du * (e.b.r - e.a.r) - point.dv * (f.b.r - f.a.r);
                dz = point.du * (e.b.z - e.a.z) - point.dv * (f.b.z - f.a.z);
            }
            const RingMoments m = ringMoments(p.r, q.r, dr, dz, op.kappa);
            const double w = point.w * lengths;
            addPoint(forward, e, f, point.u, point.v, w, m, op);
            if (both && !self) addPoint(backward, f, e, point.v, point.u, w, m, op);
        }
        if (self) addIdentity(forward, e, op);
        scatter(z, forward, e, f);
        if (both && !self) scatter(z, backward, f, e);
    }
}

Eigen::MatrixXcd fill(const std::vector<Element>& tests, const std::vector<Element>& sources, int rows,
                      int cols, bool square, const Operator& op) {
    // Pairs dealt out round-robin; each worker sums into its own matrix,
    // since neighbouring pairs share unknowns.
    const int workers = std::max(1, op.threads);
    std::vector<std::vector<std::pair<int, int>>> share(workers);
    int next = 0;
    for (int p = 0; p < static_cast<int>(tests.size()); ++p)
        for (int q = square ? p : 0; q < static_cast<int>(sources.size()); ++q)
            share[next++ % workers].push_back({p, q});
    std::vector<Eigen::MatrixXcd> parts(workers, Eigen::MatrixXcd::Zero(rows, cols));
    std::vector<std::thread> running;
    for (int w = 1; w < workers; ++w)
        running.emplace_back([&, w] { fillPairs(parts[w], tests, sources, share[w], square, square, op); });
    fillPairs(parts[0], tests, sources, share[0], square, square, op);
    for (std::thread& worker : running) worker.join();
    for (int w = 1; w < workers; ++w) parts[0] += parts[w];
    return std::move(parts[0]);
}

}  // namespace

Eigen::MatrixXcd systemMatrix(const Mesh& mesh, const Operator& op) {
    return fill(mesh.elements, mesh.elements, mesh.unknowns, mesh.unknowns, true, op);
}

Eigen::MatrixXcd couplingMatrix(const Mesh& test, const Mesh& source, const Operator& op) {
    return fill(test.elements, source.elements, test.unknowns, source.unknowns, false, op);
}

}  // namespace fullwave
