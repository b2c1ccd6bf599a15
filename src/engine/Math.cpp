/*
 * Works out the vector, quaternion, colour and scalar steps that are too long to sit inline in the
 * header. Results are returned by value; the one thing written back is the velocity that both
 * SmoothDamp functions take by reference and the caller keeps between calls. Angles go in and out
 * in degrees and become radians only around the trigonometric calls. Euler chains AngleAxis
 * rotations with the quaternion product, and eulerAngles undoes that same order.
 */
#include "engine/Math.h"

namespace engine {

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    // A length of 1e-5 or less yields exact zero, which lets LookRotation test for "no direction"
    // with == 0.0f.
    return m > 1e-5f ? *this / m : zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Returning target itself avoids creeping around it by rounding. The zero test matters for a
    // negative maxDelta, where a distance of 0 fails the first test and would be divided by.
    if (dist <= maxDelta || dist == 0.0f)
        return target;
    return current + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
    // Each axis is damped on its own with its own part of velocity, and without a speed limit.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Rotation order z, x, y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(x, Vector3::right());
    Quaternion qy = AngleAxis(y, Vector3::up());
    Quaternion qz = AngleAxis(z, Vector3::forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Forward runs along up, so the cross product has no direction. With the default up and
    // forward (0,1,0), this choice of r gives u = (0,0,-1).
    if (r.sqrMagnitude() == 0.0f)
        r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The branches pick a component that is large enough to divide by. A half turn about y has
    // trace -1 and m11 = 1, so s = 4 and y = 1, while the first branch would take the root of 0.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations make sin(theta) almost zero, so they are blended in a straight line
    // and scaled back to unit length.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): order z, x, y.
    float sinX = 2 * (w * x - y * z);
    // Rounding can push sinX just past 1, where asin gives NaN; such values become 90 or -90
    // degrees.
    float ex = std::fabs(sinX) >= 1 ? std::copysign(90.0f, sinX) : std::asin(sinX) * Mathf::Rad2Deg;
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * Mathf::Rad2Deg;
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * Mathf::Rad2Deg;
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v without building a matrix; q must have unit length. For 90 degrees about y and v =
// (0,0,1), t is (1.414,0,0), and v + (1,0,0) + (0,0,-1) gives (1,0,0).
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap to maxSpeed * smoothTime caps the speed; the working target then moves to
    // match the shortened gap.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True once output has passed the real target from either side. Going from 0 to 10 and landing
    // on 10.2 returns 10 with the velocity stopped.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

// floor makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The length must be
// positive.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Rises to length and falls back over a period of twice the length: PingPong(4, 3) is 3 - |4 - 3|
// = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
} // namespace Mathf

} // namespace engine
