// Circles, arcs and ellipses by the midpoint algorithm.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/graph_state.h"

namespace gr {
using detail::g_state;

namespace {

// Calls visit(x, y) for the points of the first quadrant of the ellipse
// with radii rx, ry around the origin, y upwards, from (0, ry) to (rx, 0).
template <typename Visit>
void quadrant(long long rx, long long ry, Visit visit) {
    if (ry == 0) {
        for (long long x = 0; x <= rx; ++x) visit(x, 0);
        return;
    }
    const long long rx2 = rx * rx, ry2 = ry * ry;
    long long x = 0, y = ry;
    long long px = 0, py = 2 * rx2 * y;
    // Decision values scaled by 4 to stay in integers.
    long long p = 4 * ry2 - 4 * rx2 * ry + rx2;
    visit(x, y);
    while (px < py) {
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += 4 * (ry2 + px);
        } else {
            --y;
            py -= 2 * rx2;
            p += 4 * (ry2 + px - py);
        }
        visit(x, y);
    }
    p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y > 0) {
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += 4 * (rx2 - py);
        } else {
            ++x;
            px += 2 * ry2;
            p += 4 * (rx2 - py + px);
        }
        visit(x, y);
    }
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Radii are 16-bit quantities; larger ones are nothing the screen could show.
bool radii_fit(int rx, int ry) {
    constexpr int kMaxRadius = 32767;
    return rx >= -kMaxRadius && rx <= kMaxRadius && ry >= -kMaxRadius && ry <= kMaxRadius;
}

// Records the end points of the arc from start to end degrees for
// getarccoords; start already in 0..359, radii not negative.
void record_ends(int cx, int cy, int start, int end, int rx, int ry) {
    g_state.arc = {cx,
                   cy,
                   cx + static_cast<int>(std::lround(rx * std::cos(radians(start)))),
                   cy - static_cast<int>(std::lround(ry * std::sin(radians(start)))),
                   cx + static_cast<int>(std::lround(rx * std::cos(radians(end)))),
                   cy - static_cast<int>(std::lround(ry * std::sin(radians(end))))};
}

int start_in_turn(int start) {
    start %= 360;
    return start < 0 ? start + 360 : start;
}

// The outline from start to end degrees (counter-clockwise; an end below
// the start runs through 0 degrees), solid, in the current colour and
// thickness. Records the end points for getarccoords.
void draw_arc(int cx, int cy, int start, int end, int rx, int ry) {
    if (!radii_fit(rx, ry)) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    int span = end - start;
    if (span < 360)
        while (span < 0) span += 360;
    start = start_in_turn(start);
    record_ends(cx, cy, start, end, rx, ry);

    const detail::Canvas c = detail::canvas();
    const std::uint8_t colour = detail::drawing_colour();
    const bool thick = g_state.thickness == THICK_WIDTH;
    auto put = [&](int x, int y) {
        c.plot(x, y, colour);
        if (thick) {
            c.plot(x - 1, y, colour);
            c.plot(x + 1, y, colour);
            c.plot(x, y - 1, colour);
            c.plot(x, y + 1, colour);
        }
    };
    // Angle of a point as the parameter of the ellipse (x = rx cos t,
    // y = ry sin t), so that the end points above lie on the limits.
    auto within = [&](long long dx, long long dy) {
        if (span >= 360) return true;
        double t = rx == 0 || ry == 0 ? std::atan2(static_cast<double>(dy), static_cast<double>(dx))
                                      : std::atan2(static_cast<double>(dy * rx), static_cast<double>(dx * ry));
        double a = t * 180.0 / std::numbers::pi - start;
        while (a < -1e-9) a += 360.0;
        return a <= span + 1e-9;
    };
    quadrant(rx, ry, [&](long long x, long long y) {
        const long long dx[4] = {x, -x, -x, x}, dy[4] = {y, y, -y, -y};
        for (int q = 0; q < 4; ++q)
            if (within(dx[q], dy[q])) put(cx + static_cast<int>(dx[q]), cy - static_cast<int>(dy[q]));
    });
    pc::mark_drawn();
}

int aspect_radius(int radius) {
    int xasp, yasp;
    getaspectratio(xasp, yasp);
    return static_cast<int>((static_cast<long long>(radius) * xasp + yasp / 2) / yasp);
}

}  // namespace

void circle(int x, int y, int radius) { draw_arc(x, y, 0, 360, radius, aspect_radius(radius)); }

void arc(int x, int y, int start_angle, int end_angle, int radius) {
    draw_arc(x, y, start_angle, end_angle, radius, aspect_radius(radius));
}

void ellipse(int x, int y, int start_angle, int end_angle, int xradius, int yradius) {
    draw_arc(x, y, start_angle, end_angle, xradius, yradius);
}

void arc_ends(int x, int y, int start_angle, int end_angle, int radius) {
    const int ry = aspect_radius(radius);
    if (radii_fit(radius, ry)) record_ends(x, y, start_in_turn(start_angle), end_angle, std::abs(radius), std::abs(ry));
}

void getarccoords(ArcCoords& ac) { ac = g_state.arc; }

}  // namespace gr
