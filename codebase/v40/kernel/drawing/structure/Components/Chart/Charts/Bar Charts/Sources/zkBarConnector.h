// The line along the value ends of a row of bars (category bars, Gantt periods), given in
// coordinates along the items (a) and across them (b) and turned into device x and y; the
// gap from one bar to the next is bridged in the line shape's form.
#pragma once

#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"

struct zkBarConnector {
    zkPath2D_OLD& path;
    bool horizontal;
    float dx, dy;

    float x(float a, float b) const { return (horizontal ? b : a) + dx; }
    float y(float a, float b) const { return (horizontal ? a : b) + dy; }
    void moveTo(float a, float b) { path.moveTo(x(a, b), y(a, b)); }
    void lineTo(float a, float b) { path.lineTo(x(a, b), y(a, b)); }

    // From (aa, ba) to (ab, bb) by the line shape `type` with the tension `t` of smooth lines.
    void connect(short type, float t, float aa, float ba, float ab, float bb)
    {
        float const ah = 0.5f * (aa + ab);
        switch (type) {
        case zkLineShape_OLD::kJump:
            lineTo(ah, ba);
            moveTo(ah, bb);
            lineTo(ab, bb);
            break;
        case zkLineShape_OLD::kStep:
            lineTo(ah, ba);
            lineTo(ah, bb);
            lineTo(ab, bb);
            break;
        case zkLineShape_OLD::kSmooth: {
            float const c1[2] = {x(aa + 0.5f * t * (ab - aa), ba), y(aa + 0.5f * t * (ab - aa), ba)};
            float const c2[2] = {x(ab - 0.5f * t * (ab - aa), bb), y(ab - 0.5f * t * (ab - aa), bb)};
            float const p[2] = {x(ab, bb), y(ab, bb)};
            path.cubicTo(c1, c2, p);
            break;
        }
        default:
            lineTo(ab, bb);
            break;
        }
    }
};
