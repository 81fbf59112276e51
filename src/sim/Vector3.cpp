#include "sim/Vector3.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

double CVector3::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

bool CVector3::Normalize()
{
    const double length = Length();
    if (IsNearZero(length))
        return false;
    const double f = 1.0 / length;
    x *= f;
    y *= f;
    z *= f;
    return true;
}

double CVector3::AngleTo(const CVector3& other) const
{
    const double p = other.Length() * Length();
    if (p == 0.0)
        return 0.0;
    // Rounding can carry the cosine a hair outside -1..1; acos would give NaN.
    double cosine = Dot(*this, other) / p;
    if (cosine > 1.0)
        cosine = 1.0;
    else if (cosine < -1.0)
        cosine = -1.0;
    return std::acos(cosine);
}

void CVector3::RotateAboutAxis(const CVector3& axis, double degrees)
{
    CVector3 u = axis;
    u.Normalize();
    const double theta = DegreesToRadians(degrees);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double t = 1.0 - c;
    const double nx = (t * u.x * u.x + c) * x + (t * u.x * u.y - s * u.z) * y + (t * u.x * u.z + s * u.y) * z;
    const double ny = (t * u.x * u.y + s * u.z) * x + (t * u.y * u.y + c) * y + (t * u.y * u.z - s * u.x) * z;
    const double nz = (t * u.x * u.z - s * u.y) * x + (t * u.y * u.z + s * u.x) * y + (t * u.z * u.z + c) * z;
    x = nx;
    y = ny;
    z = nz;
}

void CVector3::ReflectAboutLine(CVector3 direction)
{
    direction.Normalize();
    CVector3 n = Cross(direction, *this);
    n.Normalize();
    if (IsNearZero(n.Length()))
        return;
    RotateAboutAxis(n, -2.0 * RadiansToDegrees(AngleTo(direction)));
}

void CVector3::ProjectOntoPlane(const CVector3& normal)
{
    // Converted with single-precision pi, a right angle comes out a hair below
    // 90 degrees, so perpendicular vectors are recognised by their dot product.
    // (An angle of exactly 90 degrees otherwise rotates by 0 and scales by 1,
    // which also leaves the vector unchanged.)
    if (Dot(*this, normal) == 0.0 && Length() * normal.Length() != 0.0)
        return;
    const double a = RadiansToDegrees(AngleTo(normal));
    const CVector3 c = Cross(*this, normal);
    if (IsNearZero(c.Length())) {
        *this = CVector3();
        return;
    }
    RotateAboutAxis(c, a - 90.0);
    *this *= std::cos(DegreesToRadians(a - 90.0));
}

const CVector3& CVector3Array::operator[](std::size_t index) const
{
    if (index >= Items.size())
        throw std::invalid_argument("CVector3Array index out of range");
    return Items[index];
}

CVector3& CVector3Array::operator[](std::size_t index)
{
    if (index >= Items.size())
        throw std::invalid_argument("CVector3Array index out of range");
    return Items[index];
}

void CVector3Array::Add(const CVector3& point)
{
    if (PointsKept > 0 && Items.size() >= MostKept())
        DropOldest();
    // At least the owner's growth step, and geometric beyond it so that long
    // runs do not copy the history over and over; never beyond the bound.
    if (GrowBy > 0 && Items.size() == Items.capacity()) {
        std::size_t capacity = Items.capacity() + std::max(GrowBy, Items.capacity() / 2);
        if (PointsKept > 0)
            capacity = std::max(Items.size() + 1, std::min(capacity, MostKept()));
        Items.reserve(capacity);
    }
    Items.push_back(point);
}

// A quarter more than the bound: dropping the oldest points then moves the
// kept ones once per quarter of the bound appended, a few copies per point.
std::size_t CVector3Array::MostKept() const
{
    return PointsKept + std::max<std::size_t>(1, PointsKept / 4);
}

void CVector3Array::DropOldest()
{
    const std::size_t dropped = Items.size() - PointsKept;
    Items.erase(Items.begin(), Items.begin() + static_cast<std::ptrdiff_t>(dropped));
    FirstIndex += dropped;
    // A bound lowered far below what the array once held gives the memory back.
    if (Items.capacity() > 2 * MostKept())
        Items.shrink_to_fit();
}

void CVector3Array::SkipPoints(std::size_t count)
{
    FirstIndex += Items.size() + count;
    Items.clear();
}

void CVector3Array::SetSize(std::size_t size)
{
    Items.resize(size);
}

void CVector3Array::RemoveAll()
{
    Items.clear();
    FirstIndex = 0;
}
