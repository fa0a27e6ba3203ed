/*
 * Turns a row number into a value between a curve's two ends, and reads or writes the curve as a
 * short list of numbers.
 */
#include "data/curve.h"

#include "data/saturate.h"
#include "engine/core/archive.h"

#include <cmath>

float Curve::At(int row, int rows) const {
    // A single row gets `First`, without dividing by 0.
    const float share = rows > 1 ? float(row) / float(rows - 1) : 0;
    return First + (Last - First) * std::pow(share, Bend);
}

int Curve::Whole(int row, int rows, int step) const {
    // With a step of 10, 125 gives 12.5, which rounds to 13 and returns 130.
    return Saturate(std::round(At(row, rows) / float(step)) * float(step));
}

void Transfer(Archive& archive, Curve& curve) {
    std::vector<float> numbers{curve.First, curve.Last, curve.Bend};
    Transfer(archive, numbers);
    if (numbers.size() == 2)
        numbers.push_back(1);
    if (numbers.size() != 3 || numbers[2] <= 0)
        archive.Fail("expected [first, last] or [first, last, bend] with a bend above 0");
    if (archive.Reading())
        curve = {numbers[0], numbers[1], numbers[2]};
}
