#pragma once

#include <array>

// Matrices that act on colours. Each rotation takes the sine and the cosine of its angle.
namespace legacy {

using ColorMatrix = std::array<float, 9>;  // row by row

ColorMatrix xRotateMat(float s, float c);
ColorMatrix yRotateMat(float s, float c);
ColorMatrix zRotateMat(float s, float c);

// b times a.
ColorMatrix matrixMult(const ColorMatrix& a, const ColorMatrix& b);

// Rotates colours about the grey axis.
ColorMatrix hueMatrix(float radians);

ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha);

}  // namespace legacy
