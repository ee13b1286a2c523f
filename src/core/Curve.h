#pragma once
// Cubic Bezier curves, for the paths pawns and coins fly along.
#include <QPointF>

#include <vector>

namespace Curve {
// `segments` points along the curve of the first four control points, both ends included.
std::vector<QPointF> points(const std::vector<QPointF>& controls, int segments);
// The point at t (0 to 1) on the cubic curve p0..p3.
QPointF point(double t, QPointF p0, QPointF p1, QPointF p2, QPointF p3);
}  // namespace Curve
