# The validation horn of docs/validation.md as a profile, in centimetres
# (velmor-pattern --unit cm): a cone of aperture radius 4.5 and slant
# length 15 on a feed guide of radius 1.25 and length 3, every wall 0.3
# thick. Its flare half-angle is asin(4.5 / 15) = 17.46 degrees; the
# aperture lies in the plane z = 0 and the horn extends towards -z.

# The feed guide's inner radius, and the plane to which S11 is referred:
# the throat, where the guide meets the cone.
guide 1.25
port -10.33434

# The metal's cross-section, corner after corner: from the centre of the
# short's inner face, up the inside to the rim and back down the outside.
# The last corner joins the first along the axis.
#   r          z
    0        -13.33434    # the short's inner face, on the axis
    1.25     -13.33434    # the guide's inner wall begins
    1.25     -10.33434    # the throat
    4.5        0          # the inner rim
    4.81449    0          # the outer rim
    1.55     -10.38040    # the outer guide wall meets the outer cone
    1.55     -13.63434    # the short's outer face
    0        -13.63434    # its centre
