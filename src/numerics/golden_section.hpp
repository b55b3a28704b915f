#pragma once
// The maximum of a unimodal function on an interval, without derivatives.

namespace numerics {

struct Maximum {
    double x;
    double value;
};

// Golden-section search: each step keeps (sqrt 5 - 1)/2 of the bracket and
// costs one evaluation of f, so a bracket of width w narrows to `width` in
// log(w / width) / log(1.618) steps. Near a smooth maximum f is flat to
// rounding within about sqrt(2^-53) of the bracket's scale, so a width
// below that buys nothing. Returns the better of the last two interior
// points; the ends themselves are never evaluated. A bracket that has
// shrunk to a few adjacent doubles ends the search whatever `width` asks.
// Contract: lo < hi; f unimodal on [lo, hi] for the result to be its
// maximum.
template <class Function>
Maximum goldenSectionMaximum(const Function& f, double lo, double hi, double width) {
    constexpr double kKept = 0.6180339887498949;
    double left = hi - kKept * (hi - lo), right = lo + kKept * (hi - lo);
    double leftValue = f(left), rightValue = f(right);
    while (hi - lo > width && lo < left && left < right && right < hi) {
        if (leftValue >= rightValue) {
            hi = right;
            right = left;
            rightValue = leftValue;
            left = hi - kKept * (hi - lo);
            leftValue = f(left);
        } else {
            lo = left;
            left = right;
            leftValue = rightValue;
            right = lo + kKept * (hi - lo);
            rightValue = f(right);
        }
    }
    return leftValue >= rightValue ? Maximum{left, leftValue} : Maximum{right, rightValue};
}

}  // namespace numerics
