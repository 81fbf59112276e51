#pragma once

#include <array>
#include <cstdint>

using Rgba = std::array<float, 4>;

// Packed colour: red in bits 0-7, green 8-15, blue 16-23.
using ColorRef = std::uint32_t;

// The colour record of planets and renderers: four RGBA quadruples.
class CMaterial
{
public:
    Rgba Ambient{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba Diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba Specular{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba Emission{0.0f, 0.0f, 0.0f, 0.0f};

    CMaterial() = default;
    CMaterial(const Rgba& color, const Rgba& specular);
    explicit CMaterial(const Rgba& color);

    void SetAlpha(float alpha);
    void SetFromColorRef(ColorRef color);
    ColorRef ToColorRef() const;
    bool IsEqual(const CMaterial& other) const;
    void BlendMaterial(const CMaterial& other, float t);
};

// Low eight bits of a value truncated toward zero, as a byte; defined for any
// double (NaN and infinities give 0) so absurd input cannot cause undefined
// behaviour.
int LowByteOfTruncated(double value);
