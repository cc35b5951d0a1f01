/*
 * Works out a carriage's box and its angle from nothing but its two bogie points.
 */
#include "gamecore/traffic/Carriage.h"

#include <cmath>

#include "com/lib/GMath.h"

namespace orvanta {

void Carriage::place(const Bogie& front, const Bogie& rear) {
    bogie1 = front;
    bogie2 = rear;

    // This is 21.7 / 2 + 5 = 15.85, so a carriage lying along x gets a box of 31.7 by 10.
    constexpr double halfLength = carBogieDist / 2 + carReach;
    const Vec2 backwards = (rear.pnt - front.pnt).scaledTo(1);
    const Vec2 centre = front.pnt + backwards * (carBogieDist / 2);
    const double alongX = std::abs(backwards.x);
    const double alongY = std::abs(backwards.y);
    const Vec2 half{halfLength * alongX + carReach * alongY,
                    halfLength * alongY + carReach * alongX};
    hit = Rect::between(centre - half, centre + half);
}

double Carriage::rotation() const {
    return GMath::getVecAngle(bogie2.pnt - bogie1.pnt);
}

}  // namespace orvanta
