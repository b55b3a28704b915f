# A corrugated conical horn, in centimetres (velmor-pattern --unit cm), for
# about 10 GHz: a feed guide of radius 1.25 and 5 long, then a flare of
# half-angle atan(1/4) = 14.04 degrees to an aperture radius of 5 at z = 0,
# its wall cut by 30 radial slots. Each period is 0.5 long along z: a slot
# 0.4 wide and 0.75 deep (a quarter wavelength), then a tooth 0.1 wide whose
# tip follows the cone r = 1.25 + (z + 15) / 4. The outer surface is the
# cone r = 2.25 + (z + 15) / 4, 0.25 clear of the deepest slot, on a
# cylinder of radius 2.25 round the guide; the short is 0.3 thick.
# Its teeth, 0.1 thick between slots 0.4 wide, need a finer cut than the
# default twelve segments a wavelength: at 10 GHz the power balance is off
# by 15 % at 12, 2 % at 24 and 0.5 % at 48 (--density 48, 12 s).

guide 1.25
port -15

#   r        z
    0        -20       # the short's inner face, on the axis
    1.25     -20       # the guide's inner wall begins
    1.25     -15       # the throat: the port, and the first slot's back wall
    2        -15       # slot 1
    2        -14.6
    1.35     -14.6
    1.375    -14.5
    2.125    -14.5
    2.125    -14.1
    1.475    -14.1
    1.5      -14
    2.25     -14
    2.25     -13.6
    1.6      -13.6
    1.625    -13.5
    2.375    -13.5
    2.375    -13.1
    1.725    -13.1
    1.75     -13
    2.5      -13
    2.5      -12.6
    1.85     -12.6
    1.875    -12.5
    2.625    -12.5
    2.625    -12.1
    1.975    -12.1
    2        -12
    2.75     -12
    2.75     -11.6
    2.1      -11.6
    2.125    -11.5
    2.875    -11.5
    2.875    -11.1
    2.225    -11.1
    2.25     -11
    3        -11
    3        -10.6
    2.35     -10.6
    2.375    -10.5
    3.125    -10.5
    3.125    -10.1
    2.475    -10.1
    2.5      -10
    3.25     -10
    3.25     -9.6
    2.6      -9.6
    2.625    -9.5
    3.375    -9.5
    3.375    -9.1
    2.725    -9.1
    2.75     -9
    3.5      -9
    3.5      -8.6
    2.85     -8.6
    2.875    -8.5
    3.625    -8.5
    3.625    -8.1
    2.975    -8.1
    3        -8
    3.75     -8
    3.75     -7.6
    3.1      -7.6
    3.125    -7.5
    3.875    -7.5
    3.875    -7.1
    3.225    -7.1
    3.25     -7
    4        -7
    4        -6.6
    3.35     -6.6
    3.375    -6.5
    4.125    -6.5
    4.125    -6.1
    3.475    -6.1
    3.5      -6
    4.25     -6
    4.25     -5.6
    3.6      -5.6
    3.625    -5.5
    4.375    -5.5
    4.375    -5.1
    3.725    -5.1
    3.75     -5
    4.5      -5
    4.5      -4.6
    3.85     -4.6
    3.875    -4.5
    4.625    -4.5
    4.625    -4.1
    3.975    -4.1
    4        -4
    4.75     -4
    4.75     -3.6
    4.1      -3.6
    4.125    -3.5
    4.875    -3.5
    4.875    -3.1
    4.225    -3.1
    4.25     -3
    5        -3
    5        -2.6
    4.35     -2.6
    4.375    -2.5
    5.125    -2.5
    5.125    -2.1
    4.475    -2.1
    4.5      -2
    5.25     -2
    5.25     -1.6
    4.6      -1.6
    4.625    -1.5
    5.375    -1.5
    5.375    -1.1
    4.725    -1.1
    4.75     -1
    5.5      -1
    5.5      -0.6
    4.85     -0.6
    4.875    -0.5
    5.625    -0.5      # slot 30
    5.625    -0.1
    4.975    -0.1
    5        0         # the inner rim
    6        0         # the outer rim
    2.25     -15       # the outer cone meets the outer guide wall
    2.25     -20.3     # the short's outer face
    0        -20.3
