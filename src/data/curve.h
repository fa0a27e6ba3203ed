// A column of a long table, written as its two ends: `[first, last]`, or `[first, last, bend]`. The value at a share t
// of the way is first + (last - first) × t^bend, so a bend above 1 starts gently and ends steeply.
#pragma once

class Archive;

struct Curve {
    float First = 0;
    float Last = 0;
    float Bend = 1;

    float At(int row, int rows) const;
    /// Rounded to a multiple of `step`.
    int Whole(int row, int rows, int step = 1) const;
};

void Transfer(Archive& archive, Curve& curve);
