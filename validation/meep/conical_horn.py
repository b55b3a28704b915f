#!/usr/bin/python3
"""Full-wave far field and S11 of one conical TE11 horn, by FDTD with MEEP,
as a body of revolution at m = 1.

The horn, as the full-wave solver defines it: aperture radius a (inner
surface at the rim) and slant length L (apex to the inner rim), so the flare
half-angle is asin(a / L); a circular feed guide of inner radius a_w from the
throat (where the cone's inner radius is a_w) back a length g to a shorting
plate. Every wall is a perfect conductor w thick, its outer surface parallel
to the inner one; the rim is a flat annulus in the aperture plane z = 0 and
the horn lies towards negative z. With --open-guide there is no cone: the
guide itself ends in the rim at z = 0.

MEEP's cylindrical grid holds the fields' (r, z) dependence for one angular
order, here exp(i phi). The y-polarised horn's field is the sum of the
m = +1 and m = -1 solutions, which mirror each other, so one two-dimensional
run gives the whole three-dimensional field. The walls are staircased on the
grid: MEEP does no subpixel smoothing for metals (it is switched off here),
and a grid node is metal when it lies inside the wall's outline grown by
half a pixel, so that every surface rounds to its nearest grid line; a field
component half-way between two nodes is metal only when both nodes are.
The guide's walls and the rim lie along grid lines, the cone does not.

The feed is a current sheet across the guide with the TE11 mode's transverse
profile, a quarter guide wavelength in front of the short, driven by a
Gaussian pulse centred at 10 GHz (7 dB down at 9 and 11 GHz, 60 dB down at
the guide's 7 GHz cut-off, whose slow waves would otherwise set the length
of the run). The run ends when the field energy in the cell has fallen by
--end-energy (1e-6) from its largest value; the energy then left is a
nearly static field behind the feed that no longer moves the transforms.

S11 at the throat, over 9 to 11 GHz: the transform of E_r and E_phi over the
guide's cross-section between the feed and the throat is projected on the
TE11 profile at every grid plane z. The projection removes the evanescent
higher modes (TM11 and up, orthogonal to TE11 over the cross-section), so
    V(z) = a exp(i beta z) + b exp(-i beta z),
the forward and backward TE11 waves. a, b and beta are fitted by least
squares (beta too, because the guide's radius on the grid is not exactly
a_w), and S11 = b exp(-i beta z_t) / (a exp(i beta z_t)) at the throat z_t.
The fit on the half of the segment nearer the feed is a check on it. With
--matched-guide the guide runs straight into the PML instead of the horn, a
check on the method: its S11 should be far below the horn's.
The fitted beta over the analytic one (summary.json) shows how far the
guide's radius moved in rounding to the grid: within half a pixel.

The far field: MEEP's near-to-far transformation (which MEEP 1.25 does for
m != 0 in cylindrical coordinates) on a closed cylinder around the whole
horn, the back plate included, at 10 GHz. With E_theta and E_phi the m = 1
far field at phi = 0, the y-polarised horn's field is
    E(theta, phi) = A(theta) sin(phi) theta^ + B(theta) cos(phi) phi^,
    A = E_theta,  B = -i E_phi,
with A(0) = B(0) (checked). Written in the exp(+j omega t) convention of the
openEMS runs (MEEP's own is exp(-i omega t): its phasors are conjugated),
relative to A(0), with phases referred to the centre of the aperture. The
45 degree plane's Ludwig-3 co- and cross-polar fields are (A + B)/2 and
(A - B)/2. The directivity is 4|A(0)|^2 / int_0^pi (|A|^2 + |B|^2) sin(theta)
d theta, and again from the power through the same closed surface.

Install and run (Debian 12), with Debian's own python3, which sees MEEP:
    sudo apt-get install python3-meep python3-scipy
    /usr/bin/python3 validation/meep/conical_horn.py --aperture-mm 45 \\
        --slant-mm 150 --guide-radius-mm 12.5 --guide-length-mm 30 \\
        --wall-mm 3 --resolution 80 validation/meep/results/validation-horn/res-80
    /usr/bin/python3 validation/meep/conical_horn.py --ka 12 --s 0.3 \\
        --resolution 80 validation/meep/results/ka12-s0.30/res-80
validation/meep/run-all lists every stored run. One run of the validation
horn took 1, 5 and 7 minutes at 40, 80 and 120 pixels per wavelength on
the shared two-core machine: the time stepping grows as the cube of the
resolution, the 1,801 far-field directions about linearly (README.md has
the measured times).

Writes only inside the output folder: farfield.csv (theta_deg, e_db,
e_phase_deg, h_db, h_phase_deg, co45_db, co45_phase_deg, cross45_db,
cross45_phase_deg; 0 to 180 degrees every 0.1), s11.csv (frequency_ghz,
s11_db, s11_phase_deg) and summary.json (the horn, the settings, the derived
figures, MEEP's version, the time and the date).
"""

import argparse
import datetime
import json
import math
import os
import subprocess
import sys
import time

import numpy as np
from scipy.optimize import minimize_scalar
from scipy.special import j1, jvp

import meep as mp

SPEED_OF_LIGHT = 299792458.0  # m/s
FREQUENCY = 10e9  # Hz; MEEP's unit of length is this wavelength
WAVELENGTH_MM = SPEED_OF_LIGHT / FREQUENCY * 1e3
CHI = 1.8411837813406593  # first zero of J1'

# The solver's default feed and walls, in wavelengths.
GUIDE_RADIUS = 0.417
GUIDE_LENGTH = 1.0
WALL = 0.1

PML = 1.0  # wavelengths
AIR = 0.6  # wavelengths between the horn and the PML
SURFACE_GAP = 0.3  # wavelengths from the horn to the near-to-far surface

PULSE_WIDTH = 0.5  # MEEP's fwidth: exp(-2 pi^2 (f - 1)^2 / 0.5^2) in amplitude
S11_BAND = (0.9, 1.1)  # in units of 10 GHz
S11_POINTS = 21  # every 0.1 GHz
FIT_MARGIN = 0.05  # wavelengths kept clear of the feed sheet and the throat
GUIDE_MONITOR_EXTRA = 3  # pixels of the guide's monitor beyond its radius

MAX_RUN = 400  # periods: a safety stop; the DFTs settle well before it
THETA_STEP = 0.1  # degrees
FAR_DISTANCE = 1e6  # wavelengths; the far field's phase is referred back to the origin


def progress(text):
    print("conical_horn: " + text, flush=True)


# ---- the horn ---------------------------------------------------------------


def horn_outline(a, slant, a_w, g, w):
    """The wall's cross-section in (r, z), in wavelengths, as a polygon, and
    the planes that matter. slant None: the open-ended guide."""
    if slant is None:
        alpha = 0.0
        z_throat = 0.0
        r_out_rim = a_w + w
        flare = [(a_w + w, 0.0)]
    else:
        alpha = math.asin(a / slant)
        tan_a = math.tan(alpha)
        z_throat = -(a - a_w) / tan_a
        # The outer cone is the inner one moved w along its outward normal
        # (cos alpha, -sin alpha); it meets the guide's outer cylinder
        # r = a_w + w and the aperture plane z = 0.
        r0 = a_w + w * math.cos(alpha)
        z0 = z_throat - w * math.sin(alpha)
        z_outer_throat = z0 + (a_w + w - r0) / tan_a
        r_out_rim = r0 - z0 * tan_a
        flare = [(a_w + w, z_outer_throat), (r_out_rim, 0.0)]
    z_short = z_throat - g
    z_back = z_short - w
    polygon = [(0.0, z_back), (a_w + w, z_back)] + flare + [(a, 0.0), (a_w, z_throat), (a_w, z_short), (0.0, z_short)]
    if slant is None:
        del polygon[4]  # the rim's inner edge is the guide's mouth
    return {
        "alpha_deg": math.degrees(alpha),
        "z_throat": z_throat,
        "z_short": z_short,
        "z_back": z_back,
        "r_out_rim": r_out_rim,
        "polygon": polygon,
    }


def dilate(polygon, distance):
    """The polygon grown by `distance` along every edge's outward normal,
    corners where neighbouring offset edges meet. The polygon runs with
    the metal on its left (counter-clockwise in (r, z))."""
    count = len(polygon)
    lines = []
    for i in range(count):
        (r0, z0), (r1, z1) = polygon[i], polygon[(i + 1) % count]
        length = math.hypot(r1 - r0, z1 - z0)
        normal = ((z1 - z0) / length, -(r1 - r0) / length)  # to the right: out of the metal
        lines.append(((r0 + distance * normal[0], z0 + distance * normal[1]), (r1 - r0, z1 - z0)))
    grown = []
    for i in range(count):
        (p, d), (q, e) = lines[i - 1], lines[i]
        det = d[0] * -e[1] + e[0] * d[1]
        t = ((q[0] - p[0]) * -e[1] + e[0] * (q[1] - p[1])) / det
        grown.append((p[0] + t * d[0], p[1] + t * d[1]))
    return grown


def inside(polygon, r, z):
    """Whether (r, z) lies inside the polygon: crossings of the ray towards +r."""
    result = False
    count = len(polygon)
    for i in range(count):
        (r0, z0), (r1, z1) = polygon[i - 1], polygon[i]
        if (z0 > z) != (z1 > z) and r < r0 + (z - z0) * (r1 - r0) / (z1 - z0):
            result = not result
    return result


def guide_beta(a_w, frequency=1.0):
    """TE11 propagation constant, per wavelength unit, at `frequency`."""
    k = 2 * math.pi * frequency
    kc = CHI / a_w
    return math.sqrt(k * k - kc * kc)


# ---- the simulation ---------------------------------------------------------


class Layout:
    """The cell: r from 0 to `radius`, z from `z_low` to `z_high` in the
    horn's own coordinates (aperture at z = 0), each a whole number of
    pixels; MEEP's cell is centred on z = 0, so a point at horn z lies at
    MEEP z - `shift`."""

    def __init__(self, outline, resolution, matched_guide):
        pixel = 1.0 / resolution
        z_high = AIR + PML
        z_low = outline["z_back"] - AIR - PML
        self.radius = math.ceil((outline["r_out_rim"] + AIR + PML) / pixel) * pixel
        self.height = math.ceil((z_high - z_low) / pixel) * pixel
        self.z_low = z_low
        self.shift = -(z_low + self.height / 2)
        self.z_high = z_low + self.height
        self.resolution = resolution

    def point(self, r, z):
        return mp.Vector3(r, 0, z + self.shift)


def build(horn, outline, resolution, matched_guide):
    layout = Layout(outline, resolution, matched_guide)
    a_w = horn["guide_radius"]
    if matched_guide:
        # The guide alone, through the PML at the top: a matched load.
        w = horn["wall"]
        polygon = [(0.0, outline["z_back"]), (a_w + w, outline["z_back"]), (a_w + w, layout.z_high + 1),
                   (a_w, layout.z_high + 1), (a_w, outline["z_short"]), (0.0, outline["z_short"])]
    else:
        polygon = outline["polygon"]
    # The staircase. A grid node is metal when it lies inside the outline
    # grown by half a pixel, so that every surface rounds to its nearest grid
    # line (the outline itself would put the tangential field's zero on
    # average half a pixel into the metal). A field component that sits
    # half-way between two nodes along r or z (E_r at r + 1/2, E_z at
    # z + 1/2) is metal only when the nodes on both sides are: otherwise the
    # normal field of the last half-cell before a wall would be forced to
    # zero, and a guide would behave as one about a pixel wider (its beta 4
    # to 11 % off, depending on where its radius falls between nodes).
    # Given as a material function: MEEP's Prism, tried first, decides the
    # inside of a vertical edge differently from one grid row to the next.
    grown = [(r, z + layout.shift) for r, z in dilate(polygon, 0.5 / resolution)]
    z_edge = -layout.height / 2  # a grid node
    vacuum = mp.Medium()

    def node_range(position):
        """The node(s) a coordinate (in pixels) sits on or between."""
        below = math.floor(position + 1e-6)
        if abs(position - below - 0.5) < 1e-3:
            return (below, below + 1)
        return (round(position),)

    def material(p):
        rows = node_range(p.x * resolution)
        columns = node_range((p.z - z_edge) * resolution)
        metal = all(inside(grown, r / resolution, z_edge + z / resolution) for r in rows for z in columns)
        return mp.metal if metal else vacuum

    kc = CHI / a_w
    z_source = outline["z_short"] + 2 * math.pi / guide_beta(a_w) / 4

    def radius_of(p):
        return min(max(p.x + a_w / 2, 0.0), a_w)

    def radial(p):  # E_r of TE11 with exp(i phi): -i J1(x)/x
        x = kc * radius_of(p)
        return -0.5j if x < 1e-9 else -1j * j1(x) / x

    def azimuthal(p):  # E_phi: J1'(x)
        return jvp(1, kc * radius_of(p))

    pulse = mp.GaussianSource(frequency=1.0, fwidth=PULSE_WIDTH)
    centre = layout.point(a_w / 2, z_source)
    size = mp.Vector3(a_w, 0, 0)
    sources = [mp.Source(pulse, component=mp.Er, center=centre, size=size, amp_func=radial),
               mp.Source(pulse, component=mp.Ep, center=centre, size=size, amp_func=azimuthal)]

    sim = mp.Simulation(cell_size=mp.Vector3(layout.radius, 0, layout.height), resolution=resolution,
                        dimensions=mp.CYLINDRICAL, m=1, default_material=material, sources=sources,
                        boundary_layers=[mp.PML(PML)], eps_averaging=False)

    # The guide between the feed and the throat, for S11: every grid point
    # from the axis to a few pixels inside the wall, where the fields vanish.
    z_fit = (z_source + FIT_MARGIN, outline["z_throat"] - FIT_MARGIN)
    s11_frequencies = np.linspace(S11_BAND[0], S11_BAND[1], S11_POINTS)
    span = math.ceil(a_w * resolution + GUIDE_MONITOR_EXTRA) / resolution
    guide = sim.add_dft_fields([mp.Er, mp.Ep], s11_frequencies,
                               center=layout.point(span / 2, (z_fit[0] + z_fit[1]) / 2),
                               size=mp.Vector3(span, 0, z_fit[1] - z_fit[0]), decimation_factor=1)

    monitors = {"guide": guide, "s11_frequencies": s11_frequencies, "z_fit": z_fit}
    if not matched_guide:
        # A closed cylinder around the whole horn: the side, the top (beyond
        # the aperture) and the bottom (behind the back plate, weight -1
        # for its outward normal -z).
        r_s = outline["r_out_rim"] + SURFACE_GAP
        z_top = SURFACE_GAP
        z_bottom = outline["z_back"] - SURFACE_GAP
        faces = [
            (layout.point(r_s, (z_top + z_bottom) / 2), mp.Vector3(0, 0, z_top - z_bottom), 1),
            (layout.point(r_s / 2, z_top), mp.Vector3(r_s, 0, 0), 1),
            (layout.point(r_s / 2, z_bottom), mp.Vector3(r_s, 0, 0), -1),
        ]
        monitors["near2far"] = sim.add_near2far(
            [1.0], *[mp.Near2FarRegion(center=c, size=s, weight=wt) for c, s, wt in faces])
        monitors["flux"] = sim.add_flux(
            [1.0], *[mp.FluxRegion(center=c, size=s, weight=wt) for c, s, wt in faces])
        monitors["surface"] = {"radius": r_s, "z": [z_bottom, z_top]}
    return sim, layout, monitors, z_source


def energy_decayed(fall, longest):
    """MEEP's own rule (the field energy in the whole cell, every 5
    periods, against its largest value), with a limit on the run."""
    rule = mp.stop_when_energy_decayed(dt=5, decay_by=fall)
    return lambda sim: rule(sim) or sim.meep_time() > longest


# ---- S11 ---------------------------------------------------------------------


def te11_voltage(sim, monitor, frequency_index, a_w, resolution, layout):
    """The TE11 amplitude V(z) at each grid plane of the monitor, and the
    planes' z: the projection of (E_r, E_phi) on the mode's conjugate
    profile, weighted r dr (trapezoids; zero beyond a_w)."""
    er = np.asarray(sim.get_dft_array(monitor, mp.Er, frequency_index))
    ep = np.asarray(sim.get_dft_array(monitor, mp.Ep, frequency_index))
    # MEEP 1.25 gives a cylindrical slice as [z, r]: z at the grid points
    # its metadata lists (MEEP's z), r at the grid points 0, 1/res, ...
    # (the metadata's r is empty).
    z = np.asarray(sim.get_array_metadata(dft_cell=monitor)[2]) - layout.shift
    if er.shape != ep.shape or er.shape[0] != len(z):
        raise RuntimeError("unexpected DFT slice: {} for {} planes".format(er.shape, len(z)))
    r = np.arange(er.shape[1]) / resolution
    x = CHI / a_w * r
    inside = r <= a_w
    safe = np.maximum(x, 1e-9)
    profile_r = np.where(inside, np.where(x > 1e-9, -1j * j1(safe) / safe, -0.5j), 0)
    profile_p = np.where(inside, jvp(1, x), 0)
    weights = r / resolution
    weights[-1] *= 0.5
    return (er * np.conj(profile_r) + ep * np.conj(profile_p)) @ weights, z


def fit_waves(z, v):
    """a, b, beta with v ~ a exp(i beta z) + b exp(-i beta z), least squares;
    beta is searched near the slope of v's phase."""
    phase = np.unwrap(np.angle(v))
    slope = np.polyfit(z, phase, 1)[0]

    def solve(beta):
        basis = np.stack([np.exp(1j * beta * z), np.exp(-1j * beta * z)], axis=1)
        coefficients, *_ = np.linalg.lstsq(basis, v, rcond=None)
        return coefficients, float(np.sum(np.abs(basis @ coefficients - v) ** 2))

    best = minimize_scalar(lambda beta: solve(beta)[1], bounds=(0.9 * slope, 1.1 * slope), method="bounded",
                           options={"xatol": 1e-9})
    (a, b), residual = solve(best.x)
    return a, b, best.x, math.sqrt(residual / np.sum(np.abs(v) ** 2))


def reflection(sim, monitors, layout, horn, outline):
    """S11 at the throat per frequency, MEEP's convention, and the check."""
    a_w = horn["guide_radius"]
    rows = []
    for index, frequency in enumerate(monitors["s11_frequencies"]):
        v, z = te11_voltage(sim, monitors["guide"], index, a_w, layout.resolution, layout)
        a, b, beta, residual = fit_waves(z, v)
        half = len(v) // 2
        a_half, b_half, beta_half, _ = fit_waves(z[:half], v[:half])
        zt = outline["z_throat"]
        s11 = b * np.exp(-1j * beta * zt) / (a * np.exp(1j * beta * zt))
        s11_half = b_half * np.exp(-1j * beta_half * zt) / (a_half * np.exp(1j * beta_half * zt))
        rows.append({"frequency": frequency, "s11": s11, "s11_half": s11_half, "beta": beta,
                     "beta_analytic": guide_beta(a_w, frequency), "residual": residual, "planes": len(v)})
    return rows


# ---- the far field -----------------------------------------------------------


def far_field(sim, monitors, layout):
    """A(theta) and B(theta) on the 0.1 degree grid, in MEEP's convention,
    phases referred to the origin; and the on-axis |E|^2 R^2."""
    theta = np.round(np.arange(0, 1800 + 1) * THETA_STEP, 10)
    a = np.empty(len(theta), complex)
    b = np.empty(len(theta), complex)
    back_to_origin = np.exp(-2j * math.pi * FAR_DISTANCE)
    for i, t in enumerate(np.radians(theta)):
        # The point at distance FAR_DISTANCE from the aperture centre, at phi = 0.
        field = sim.get_farfield(monitors["near2far"],
                                 layout.point(FAR_DISTANCE * math.sin(t), FAR_DISTANCE * math.cos(t)))
        e_r, e_phi, e_z = field[0], field[1], field[2]
        e_theta = e_r * math.cos(t) - e_z * math.sin(t)
        a[i] = e_theta * back_to_origin
        b[i] = -1j * e_phi * back_to_origin
    axis_intensity = (abs(a[0]) ** 2 + abs(b[0]) ** 2) * FAR_DISTANCE ** 2
    return theta, a, b, axis_intensity


def simpson(values, step):
    return step / 3 * (values[0] + values[-1] + 4 * np.sum(values[1:-1:2]) + 2 * np.sum(values[2:-1:2]))


def directivity_from_cuts(theta, a, b):
    t = np.radians(theta)
    total = simpson((np.abs(a) ** 2 + np.abs(b) ** 2) * np.sin(t), math.radians(THETA_STEP))
    return 10 * math.log10(4 * abs(a[0]) ** 2 / total)


# ---- the figures, by the rules of tests/validation/full_wave_physics.cpp ------


def level_db(z):
    with np.errstate(divide="ignore"):
        return 20 * np.log10(np.abs(z))


def edge(theta, level, fall):
    """First angle (deg) where the level falls to -fall dB, linear in dB
    between the bracketing samples; None if not before 90 degrees."""
    for i in range(1, len(theta)):
        if theta[i] > 90 + 1e-9:
            return None
        if level[i] <= -fall:
            return theta[i - 1] + (-fall - level[i - 1]) / (level[i] - level[i - 1]) * (theta[i] - theta[i - 1])
    return None


def phase_centre(theta, field):
    """velmor-pattern's least-squares rule over the cut's own 10 dB beam:
    unwrapped phase against x = 1 - cos(theta), d = slope / 2 pi wavelengths,
    positive behind the aperture (exp(+j omega t) phases)."""
    limit = edge(theta, level_db(field), 10)
    keep = theta <= (90.0 if limit is None else limit)
    t = np.radians(theta[keep])
    x = 2 * np.sin(t / 2) ** 2
    psi = np.unwrap(np.angle(field[keep]))
    return float(np.polyfit(x, psi, 1)[0] / (2 * math.pi))


def figures(theta, cuts):
    result = {}
    for name in ("E", "H"):
        level = level_db(cuts[name])
        e3, e10 = edge(theta, level, 3), edge(theta, level, 10)
        result[name] = {
            "beamwidth_3db_deg": None if e3 is None else 2 * e3,
            "beamwidth_10db_deg": None if e10 is None else 2 * e10,
            "phase_centre_wavelengths": phase_centre(theta, cuts[name]),
        }
    forward = theta <= 90 + 1e-9
    cross = level_db(cuts["cross45"])[forward]
    peak = int(np.argmax(cross))
    result["cross45_peak_db"] = float(cross[peak])
    result["cross45_peak_theta_deg"] = float(theta[forward][peak])
    result["back_lobe_db"] = float(level_db(cuts["E"])[-1])
    return result


def write_far_field(path, theta, cuts):
    with open(path, "w") as out:
        out.write("theta_deg,e_db,e_phase_deg,h_db,h_phase_deg,co45_db,co45_phase_deg,cross45_db,cross45_phase_deg\n")
        columns = []
        for name in ("E", "H", "co45", "cross45"):
            columns += [level_db(cuts[name]), np.degrees(np.angle(cuts[name]))]
        for i, t in enumerate(theta):
            out.write("{:.1f}".format(t) + "".join(",{:.6f}".format(c[i]) for c in columns) + "\n")


def write_s11(path, rows):
    with open(path, "w") as out:
        out.write("frequency_ghz,s11_db,s11_phase_deg\n")
        for row in rows:
            s = np.conj(row["s11"])  # exp(+j omega t)
            out.write("{:.3f},{:.4f},{:.3f}\n".format(row["frequency"] * FREQUENCY / 1e9, 20 * math.log10(abs(s)),
                                                       math.degrees(np.angle(s))))


def debian_version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                              capture_output=True, text=True).stdout.strip() or "unknown"
    except OSError:
        return "unknown"


# ---- main --------------------------------------------------------------------


def parse_horn(args, parser):
    mm = 1.0 / WAVELENGTH_MM
    horn = {
        "guide_radius": args.guide_radius_mm * mm if args.guide_radius_mm is not None else GUIDE_RADIUS,
        "guide_length": args.guide_length_mm * mm if args.guide_length_mm is not None else GUIDE_LENGTH,
        "wall": args.wall_mm * mm if args.wall_mm is not None else WALL,
    }
    if args.open_guide:
        horn["aperture_radius"], horn["slant_length"] = horn["guide_radius"], None
    elif args.ka is not None and args.s is not None:
        a = args.ka / (2 * math.pi)
        horn["aperture_radius"], horn["slant_length"] = a, a * a / (2 * args.s)
    elif args.aperture_mm is not None and args.slant_mm is not None:
        horn["aperture_radius"], horn["slant_length"] = args.aperture_mm * mm, args.slant_mm * mm
    else:
        parser.error("give --ka and --s, or --aperture-mm and --slant-mm, or --open-guide")
    if horn["slant_length"] is not None and not (horn["guide_radius"] < horn["aperture_radius"] < horn["slant_length"]):
        parser.error("the horn needs guide radius < aperture radius < slant length")
    if horn["wall"] <= 0:
        parser.error("--wall-mm must be positive: a grid cannot hold a sheet of no thickness")
    return horn


def horn_record(horn, outline):
    a, slant = horn["aperture_radius"], horn["slant_length"]
    lengths = {"aperture_radius": a, "slant_length": slant, "guide_radius": horn["guide_radius"],
               "guide_length": horn["guide_length"], "wall": horn["wall"]}
    return {
        "frequency_ghz": FREQUENCY / 1e9,
        "wavelength_mm": WAVELENGTH_MM,
        "wavelengths": lengths,
        "mm": {k: None if v is None else v * WAVELENGTH_MM for k, v in lengths.items()},
        "ka": 2 * math.pi * a,
        "s_wavelengths": None if slant is None else a * a / (2 * slant),
        "flare_half_angle_deg": outline["alpha_deg"],
        "throat_z_mm": outline["z_throat"] * WAVELENGTH_MM,
        "short_z_mm": outline["z_short"] * WAVELENGTH_MM,
        "wall_polygon_r_z_mm": [[r * WAVELENGTH_MM, z * WAVELENGTH_MM] for r, z in outline["polygon"]],
    }


def main():
    parser = argparse.ArgumentParser(description="MEEP far field and S11 of a conical horn, body of revolution.")
    parser.add_argument("output", help="output folder; created, and nothing is written outside it")
    parser.add_argument("--ka", type=float, help="k a at 10 GHz (with --s)")
    parser.add_argument("--s", type=float, help="S = a^2 / (2 lambda L) (with --ka)")
    parser.add_argument("--aperture-mm", type=float, help="aperture radius a in mm (with --slant-mm)")
    parser.add_argument("--slant-mm", type=float, help="slant length L in mm, apex to the inner rim")
    parser.add_argument("--open-guide", action="store_true", help="no cone: the guide ends in the rim")
    parser.add_argument("--guide-radius-mm", type=float, help="feed guide radius (default 0.417 lambda)")
    parser.add_argument("--guide-length-mm", type=float, help="throat to short (default 1.0 lambda)")
    parser.add_argument("--wall-mm", type=float, help="wall thickness (default 0.1 lambda)")
    parser.add_argument("--resolution", type=int, default=40, help="pixels per wavelength (default 40)")
    parser.add_argument("--end-energy", type=float, default=1e-6,
                        help="stop when the field energy has fallen by this factor (default 1e-6)")
    parser.add_argument("--matched-guide", action="store_true",
                        help="check the S11 method: the guide runs into the PML, no horn, no far field")
    args = parser.parse_args()
    horn = parse_horn(args, parser)
    outline = horn_outline(horn["aperture_radius"], horn["slant_length"], horn["guide_radius"],
                           horn["guide_length"], horn["wall"])
    if args.matched_guide:
        outline["z_throat"] = 0.0

    out = os.path.abspath(args.output)
    os.makedirs(out, exist_ok=True)
    mp.verbosity(0)
    began = time.time()
    sim, layout, monitors, z_source = build(horn, outline, args.resolution, args.matched_guide)
    pixels = (round(layout.radius * args.resolution), round(layout.height * args.resolution))
    progress("{} x {} pixels (r x z) at {} per wavelength".format(pixels[0], pixels[1], args.resolution))
    ended = energy_decayed(args.end_energy, MAX_RUN)
    sim.run(until_after_sources=ended)
    run_seconds = time.time() - began
    steps = sim.fields.t
    progress("time stepping done: {} steps, {:.0f} s".format(steps, run_seconds))

    rows = reflection(sim, monitors, layout, horn, outline)
    centre = rows[len(rows) // 2]
    summary = {
        "horn": horn_record(horn, outline),
        "settings": {
            "resolution_pixels_per_wavelength": args.resolution,
            "pixel_mm": WAVELENGTH_MM / args.resolution,
            "pixels_r_z": list(pixels),
            "pixels": pixels[0] * pixels[1],
            "courant": sim.Courant,
            "timesteps": steps,
            "meep_time_periods": sim.meep_time(),
            "pml_wavelengths": PML,
            "air_wavelengths": AIR,
            "staircase": "perfect conductor on the grid, no subpixel smoothing",
            "angular_order_m": 1,
            "source": "TE11 current sheet (E_r, E_phi profile) across the guide, {:.4f} wavelengths in front of "
                      "the short".format(z_source - outline["z_short"]),
            "pulse": "Gaussian at 10 GHz, MEEP fwidth {} (7 dB down at 9 and 11 GHz)".format(PULSE_WIDTH),
            "end_criterion": "field energy fallen by {:g} from its largest value".format(args.end_energy),
        },
        "s11": {
            "file": "s11.csv: frequency_ghz, s11_db, s11_phase_deg",
            "reference_plane": "the throat, where the guide meets the cone" if not args.matched_guide
                               else "z = 0 in the straight guide",
            "reference_plane_z_mm": outline["z_throat"] * WAVELENGTH_MM,
            "method": "TE11 projection of the guide's DFT fields at every grid plane between the feed and the "
                      "throat ({:.4f} to {:.4f} mm), fitted by a exp(i beta z) + b exp(-i beta z) with beta "
                      "free; S11 = b/a moved to the throat by the fitted beta".format(
                          monitors["z_fit"][0] * WAVELENGTH_MM, monitors["z_fit"][1] * WAVELENGTH_MM),
            "time_convention": "exp(+j omega t), as the openEMS runs (MEEP's phasors conjugated)",
            "centre_db": 20 * math.log10(abs(centre["s11"])),
            "centre_phase_deg": math.degrees(np.angle(np.conj(centre["s11"]))),
            "fit_check_half_segment_largest_change_db": max(
                abs(20 * math.log10(abs(r["s11_half"] / r["s11"]))) for r in rows),
            "fit_check_half_segment_largest_change_deg": max(
                abs(math.degrees(np.angle(r["s11_half"] / r["s11"]))) for r in rows),
            "fit_residual_largest": max(r["residual"] for r in rows),
            "beta_fitted_over_analytic_centre": centre["beta"] / centre["beta_analytic"],
        },
    }
    write_s11(os.path.join(out, "s11.csv"), rows)

    if not args.matched_guide:
        theta, a, b, axis_intensity = far_field(sim, monitors, layout)
        radiated = mp.get_fluxes(monitors["flux"])[0]
        # MEEP's phasors are exp(-i omega t); the stored ones exp(+j omega t).
        a, b = np.conj(a), np.conj(b)
        axis = a[0]
        cuts = {"E": a / axis, "H": b / axis, "co45": (a + b) / 2 / axis, "cross45": (a - b) / 2 / axis}
        write_far_field(os.path.join(out, "farfield.csv"), theta, cuts)
        summary["far_field"] = {
            "file": "farfield.csv: theta 0 to 180 deg every 0.1; E plane phi = 90, H plane phi = 0, the 45 deg "
                    "plane in Ludwig's third definition",
            "reference": "levels and phases relative to the on-axis co-polar field A(0); phases in exp(+j omega t) "
                         "referred to the centre of the aperture",
            "near_to_far_surface_wavelengths": monitors["surface"],
            "axis_check_b0_over_a0_db": float(level_db(b[0] / a[0])),
            "axis_check_b0_over_a0_deg": float(np.degrees(np.angle(b[0] / a[0]))),
        }
        summary["directivity_dbi"] = directivity_from_cuts(theta, a, b)
        summary["directivity_from_power_dbi"] = 10 * math.log10(4 * math.pi * axis_intensity / radiated)
        summary.update(figures(theta, cuts))

    summary["meep_version"] = mp.__version__
    summary["debian_package"] = "python3-meep " + debian_version("python3-meep")
    summary["threads"] = 1
    summary["run_seconds"] = round(run_seconds, 1)
    summary["wall_seconds"] = round(time.time() - began, 1)
    summary["date"] = datetime.date.today().isoformat()
    with open(os.path.join(out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=2)
        f.write("\n")
    progress("S11 {:.2f} dB at 10 GHz{}; {:.0f} s in all; results in {}".format(
        summary["s11"]["centre_db"],
        "" if args.matched_guide else ", directivity {:.3f} dBi ({:.3f} from the power)".format(
            summary["directivity_dbi"], summary["directivity_from_power_dbi"]),
        summary["wall_seconds"], out))


if __name__ == "__main__":
    sys.exit(main())
