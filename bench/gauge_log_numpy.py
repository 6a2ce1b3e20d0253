#!/usr/bin/env python3
"""The gauge-log reduction of `planestate --gauges` written with numpy, as an
engineer would script it: numpy.genfromtxt, vectorised formulas, numpy.savetxt
to a file. The benchmark times it against the program on the same log.

usage: gauge_log_numpy.py THA THB THC E NU [--micro] LOG OUT

LOG has a header line of names; a first column beyond three is the time.
"""
import sys

import numpy as np


def reduce_log(angles, e, nu, micro, log_path, out_path):
    data = np.genfromtxt(log_path, delimiter=",", skip_header=1)
    data = np.atleast_2d(data)
    timed = data.shape[1] == 4
    readings = data[:, 1:4] if timed else data

    # Reading k = em + ed cos 2θk − (γxz/2) sin 2θk, solved once for all rows.
    two = 2 * np.radians(angles)
    system = np.column_stack([np.ones(3), np.cos(two), -np.sin(two)])
    em, ed, half_gama = np.linalg.inv(system) @ readings.T

    epsx, epsz, gamaxz = em + ed, em - ed, 2 * half_gama
    radius = np.sqrt(ed * ed + half_gama * half_gama)
    eps1, eps2, gamamax = em + radius, em - radius, 2 * radius
    # The usual calculator's rule: tan 2θ = γxz/(εz − εx), the plane of the
    # larger strain; 45° when εx = εz.
    with np.errstate(divide="ignore", invalid="ignore"):
        first = np.where(ed == 0, np.pi / 4, 0.5 * np.arctan(2 * half_gama / (epsz - epsx)))
    strain_at_first = ed * np.cos(2 * first) + em - half_gama * np.sin(2 * first)
    tetap = np.degrees(np.where(strain_at_first >= em, first, first + np.pi / 2))

    k = e * (1e-6 if micro else 1.0)
    stiffness, shear_modulus = k / (1 - nu * nu), k / (2 * (1 + nu))
    sigmax = stiffness * (epsx + nu * epsz)
    sigmaz = stiffness * (epsz + nu * epsx)
    tauxz = shear_modulus * gamaxz
    centre, half = (sigmax + sigmaz) / 2, (sigmax - sigmaz) / 2
    stress_radius = np.sqrt(half * half + tauxz * tauxz)
    sigma1, sigma2 = centre + stress_radius, centre - stress_radius

    principal = np.sort(np.column_stack([sigma1, sigma2, np.zeros_like(sigma1)]), axis=1)
    s3, s2, s1 = principal[:, 0], principal[:, 1], principal[:, 2]
    vonmises = np.sqrt(((s1 - s2) ** 2 + (s2 - s3) ** 2 + (s1 - s3) ** 2) / 2)
    tresca = s1 - s3
    tauabs = tresca / 2

    keys = ["ea", "eb", "ec", "epsx", "epsz", "gamaxz", "eps1", "eps2", "tetap", "gamamax",
            "sigmax", "sigmaz", "tauxz", "sigma1", "sigma2", "vonmises", "tresca", "tauabs"]
    columns = [readings[:, 0], readings[:, 1], readings[:, 2], epsx, epsz, gamaxz, eps1, eps2,
               tetap, gamamax, sigmax, sigmaz, tauxz, sigma1, sigma2, vonmises, tresca, tauabs]
    if timed:
        keys.insert(0, "t")
        columns.insert(0, data[:, 0])
    # %.17g reads back to the same double, as the program's shortest texts do.
    np.savetxt(out_path, np.column_stack(columns), delimiter=",", fmt="%.17g",
               header=",".join(keys), comments="")


def main(argv):
    args = [a for a in argv if a != "--micro"]
    if len(args) != 7:
        sys.exit(__doc__)
    angles = np.array([float(a) for a in args[0:3]])
    reduce_log(angles, float(args[3]), float(args[4]), "--micro" in argv, args[5], args[6])


if __name__ == "__main__":
    main(sys.argv[1:])
