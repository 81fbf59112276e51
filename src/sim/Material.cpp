/*
 * Holds four RGBA colour components per material and converts to and from a packed colour with red
 * in the low byte. IsEqual and BlendMaterial both walk all sixteen floats through
 * ForEachComponent, pairing each value with the matching one of the other material.
 */
#include "sim/Material.h"

#include "sim/Vector3.h"

#include <cmath>

namespace {

constexpr float OneOver255 = 1.0f / 255.0f;

template <class Fn>
void ForEachComponent(CMaterial& m, const CMaterial& other, Fn fn)
{
    Rgba* own[] = {&m.Ambient, &m.Diffuse, &m.Specular, &m.Emission};
    const Rgba* theirs[] = {&other.Ambient, &other.Diffuse, &other.Specular, &other.Emission};
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 4; ++c)
            fn((*own[q])[c], (*theirs[q])[c]);
}

} // namespace

CMaterial::CMaterial(const Rgba& color, const Rgba& specular)
    : Ambient(color), Diffuse(color), Specular(specular)
{
}

CMaterial::CMaterial(const Rgba& color) : Ambient(color), Diffuse(color), Specular(color)
{
}

void CMaterial::SetAlpha(float alpha)
{
    Ambient[3] = alpha;
    Diffuse[3] = alpha;
    Specular[3] = alpha;
}

void CMaterial::SetFromColorRef(ColorRef color)
{
    // Each byte maps to 0..1: 255 gives 1.0, 128 about 0.502.
    const float red = static_cast<float>(color & 0xFF) * OneOver255;
    const float green = static_cast<float>((color >> 8) & 0xFF) * OneOver255;
    const float blue = static_cast<float>((color >> 16) & 0xFF) * OneOver255;
    const Rgba rgba{red, green, blue, 1.0f};
    Ambient = rgba;
    Diffuse = rgba;
    Specular = rgba;
    Emission = {0.0f, 0.0f, 0.0f, 0.0f};
}

ColorRef CMaterial::ToColorRef() const
{
    const auto channel = [](float value) {
        // Truncates and keeps the low byte, so 1.0 gives 255 while 1.5 gives 382, then 126; only
        // Diffuse is read.
        return static_cast<ColorRef>(LowByteOfTruncated(static_cast<double>(value * 255.0f)));
    };
    return channel(Diffuse[0]) | (channel(Diffuse[1]) << 8) | (channel(Diffuse[2]) << 16);
}

bool CMaterial::IsEqual(const CMaterial& other) const
{
    bool equal = true;
    // A copy, since ForEachComponent takes a mutable first material; the lambda only reads it.
    CMaterial self = *this;
    ForEachComponent(self, other, [&equal](float& own, float theirs) {
        if (!IsNearZero(static_cast<double>(own) - static_cast<double>(theirs)))
            equal = false;
    });
    return equal;
}

void CMaterial::BlendMaterial(const CMaterial& other, float t)
{
    if (!(t > 0.0f)) // NaN falls here too: no blend rather than a NaN colour
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    // t=0.25 on 0.2 toward 0.6 gives 0.3.
    ForEachComponent(*this, other, [t](float& own, float theirs) { own = (1.0f - t) * own + t * theirs; });
}

int LowByteOfTruncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    // fmod is exact, so this is the low byte of the two's-complement integer.
    double low = std::fmod(std::trunc(value), 256.0);
    // -1 gives fmod -1, then 255, matching the two's-complement low byte.
    if (low < 0.0)
        low += 256.0;
    return static_cast<int>(low);
}
