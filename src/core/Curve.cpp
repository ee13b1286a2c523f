// Cubic Bezier curves, for the paths pawns and coins fly along.
#include "core/Curve.h"

// The four weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs them 1/8, 3/8,
// 3/8, 1/8.
QPointF Curve::point(double t, QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<QPointF> Curve::points(const std::vector<QPointF>& controls, int segments) {
    std::vector<QPointF> out;
    if (controls.size() < 4 || segments < 1) return out;
    for (int i = 0; i < segments; ++i) {
        // Five segments give t = 0, 0.25, 0.5, 0.75, 1. A single one would divide zero by zero, so
        // it takes the start point.
        const double t = segments == 1 ? 0 : double(i) / (segments - 1);
        out.push_back(point(t, controls[0], controls[1], controls[2], controls[3]));
    }
    return out;
}
