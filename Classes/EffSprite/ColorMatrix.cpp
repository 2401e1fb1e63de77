/*
 * Composes 3 x 3 matrices that turn a colour's hue and scale it by its opacity. hueMatrix chains
 * the axis rotations through matrixMult, and premultiplyAlpha can then be applied to the result.
 */
#include "EffSprite/ColorMatrix.h"

#include <cmath>

namespace legacy {

constexpr int SIDE = 3;

// Negating s gives the inverse rotation, which hueMatrix uses to undo its first two turns.
ColorMatrix xRotateMat(float s, float c) {
  return {1, 0, 0, 0, c, s, 0, -s, c};
}

ColorMatrix yRotateMat(float s, float c) {
  return {c, 0, -s, 0, 1, 0, s, 0, c};
}

ColorMatrix zRotateMat(float s, float c) {
  return {c, s, 0, -s, c, 0, 0, 0, 1};
}

ColorMatrix matrixMult(const ColorMatrix& a, const ColorMatrix& b) {
  // The braces zero the elements, which the loop needs because it adds to them.
  ColorMatrix product{};
  for (int row = 0; row < SIDE; ++row) {
    for (int column = 0; column < SIDE; ++column) {
      for (int k = 0; k < SIDE; ++k) {
        product[row * SIDE + column] += b[row * SIDE + k] * a[k * SIDE + column];
      }
    }
  }
  return product;
}

// Turns the grey axis onto z, rotates about that, and turns it back.
ColorMatrix hueMatrix(float radians) {
  constexpr float X_SINE = 0.70710677f;  // and cosine
  constexpr float Y_SINE = 0.57735026f;
  constexpr float Y_COSINE = 0.8164966f;
  // Read a colour as a row vector: grey (1, 1, 1) becomes (1, 0, 1.414) here and (0, 0, 1.732)
  // after the y turn. The z turn leaves that alone, so greys keep their colour whatever the angle.
  ColorMatrix matrix = xRotateMat(X_SINE, X_SINE);
  for (const ColorMatrix& next :
       {yRotateMat(-Y_SINE, Y_COSINE), zRotateMat(std::sin(radians), std::cos(radians)),
        yRotateMat(Y_SINE, Y_COSINE), xRotateMat(-X_SINE, X_SINE)}) {
    // With next passed as a, the result is matrix times next, so for row vectors the turns apply
    // in the order listed.
    matrix = matrixMult(next, matrix);
  }
  return matrix;
}

ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha) {
  for (float& element : matrix) element *= alpha;
  return matrix;
}

}  // namespace legacy
