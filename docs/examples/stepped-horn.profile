# A stepped (dual-mode) conical horn, in centimetres (velmor-pattern
# --unit cm), for about 10 GHz. The feed guide, radius 1.25 (k a = 2.62:
# TE11 alone), steps out to radius 1.95 (k a = 4.08), where the step's
# TM11 propagates beside TE11; a phasing section 3 long brings the two to
# the cone, which opens to an aperture radius of 4 at z = 0. Walls 0.25
# thick in r.
#
# The corners run counterclockwise here, the metal on their left: either
# way round is read alike.

guide 1.25
port -9       # at the step

#   r       z
    0      -12.25   # the short's outer face, on the axis
    2.2    -12.25
    2.2     -6      # the outer cylinder meets the outer cone
    4.25     0      # the outer rim
    4        0      # the inner rim
    1.95    -6      # the cone meets the phasing section
    1.95    -9      # the step
    1.25    -9
    1.25   -12      # the short's inner face
    0      -12
