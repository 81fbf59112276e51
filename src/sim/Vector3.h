#pragma once

#include <cstddef>
#include <vector>

// The zero tolerance of all numeric code: a value strictly inside
// (-NearZero, NearZero) counts as zero. The pair kernel's vectors and the
// drawing's geometry test lengths (never negative) against it directly.
inline constexpr double NearZero = 1e-13;

inline bool IsNearZero(double value)
{
    return value > -NearZero && value < NearZero;
}

// Degree/radian conversions share pi rounded to single precision, so a round
// trip returns the angle unchanged up to rounding.
inline constexpr double SinglePrecisionPi = 3.1415927410125732;
inline constexpr double ReciprocalSinglePrecisionPi = 0.31830987732601135;

inline double DegreesToRadians(double degrees)
{
    return degrees * (1.0 / 180.0) * SinglePrecisionPi;
}

inline double RadiansToDegrees(double radians)
{
    return radians * ReciprocalSinglePrecisionPi * 180.0;
}

class CVector3
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CVector3() = default;
    constexpr CVector3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    double Length() const;
    bool Normalize();
    double AngleTo(const CVector3& other) const;
    void RotateAboutAxis(const CVector3& axis, double degrees);
    void ReflectAboutLine(CVector3 direction);
    void ProjectOntoPlane(const CVector3& normal);

    CVector3& operator+=(const CVector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    CVector3& operator-=(const CVector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    CVector3& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const CVector3&) const = default;
};

inline CVector3 operator+(CVector3 a, const CVector3& b) { return a += b; }
inline CVector3 operator-(CVector3 a, const CVector3& b) { return a -= b; }
inline CVector3 operator-(const CVector3& a) { return CVector3(-a.x, -a.y, -a.z); }
inline CVector3 operator*(double s, CVector3 v) { return v *= s; }
inline CVector3 operator*(CVector3 v, double s) { return v *= s; }

inline double Dot(const CVector3& a, const CVector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline CVector3 Cross(const CVector3& a, const CVector3& b)
{
    return CVector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Ordered, growable, deep-copying sequence of vectors. The owner may set a
// growth step so that appending one point per simulation step almost never
// reallocates, and a bound: the array then keeps only about that many of its
// newest points and remembers how many older ones it dropped, so that every
// point keeps its index counted from the first point ever added.
class CVector3Array
{
public:
    std::size_t GetSize() const { return Items.size(); }
    bool IsEmpty() const { return Items.empty(); }
    // Points it has room for before it must allocate again.
    std::size_t GetCapacity() const { return Items.capacity(); }

    // Throws std::invalid_argument outside 0 .. size-1.
    const CVector3& operator[](std::size_t index) const;
    CVector3& operator[](std::size_t index);

    const CVector3& Last() const { return Items.back(); }
    CVector3& Last() { return Items.back(); }

    void Add(const CVector3& point);
    void SetSize(std::size_t size);
    void RemoveAll();
    void SetGrowBy(std::size_t growBy) { GrowBy = growBy; }
    // At least this many of the newest points are kept (0: all of them).
    void SetPointsKept(std::size_t count) { PointsKept = count; }
    // `count` points were added and dropped at once, unseen: the points held
    // go too, and the next point added keeps the index it would have had.
    void SkipPoints(std::size_t count);
    // How many of the oldest points have been dropped: element 0 is the
    // point that was added as number GetFirstIndex().
    std::size_t GetFirstIndex() const { return FirstIndex; }

    const CVector3* begin() const { return Items.data(); }
    const CVector3* end() const { return Items.data() + Items.size(); }

private:
    std::vector<CVector3> Items;
    std::size_t GrowBy = 0;
    std::size_t PointsKept = 0;
    std::size_t FirstIndex = 0;

    std::size_t MostKept() const;
    void DropOldest();
};
