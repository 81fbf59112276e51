#pragma once

#include "sim/Material.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <string>
#include <vector>

// Opaque green with a grey highlight, shared by every new planet.
CMaterial DefaultPlanetColor();

class CPlanet
{
public:
    std::string Name = "planet";
    double Radius = 0.0;
    double Mass = 0.0;
    CVector3Array PositionHistory; // last point is the current position
    CVector3 Velocity;
    CVector3 Acceleration;
    bool Locked = false;
    bool HasRings = false;
    CVector3 Orientation{1.0, 1.0, 6.0};
    CMaterial Color = DefaultPlanetColor();
    bool LightSource = false;

    CPlanet();

    CVector3 GetPosition() const
    {
        return PositionHistory.IsEmpty() ? CVector3() : PositionHistory.Last();
    }
    void SetPosition(const CVector3& position);
    CVector3 GetVelocity() const { return Velocity; }
    double GetVolume() const;
};

// The ordered planets; everything else refers to a planet by its index.
class CPlanetArray
{
public:
    double MaxAbsMass = 0.0;

    std::size_t GetSize() const { return Items.size(); }
    bool IsEmpty() const { return Items.empty(); }

    // Throws std::invalid_argument outside 0 .. size-1.
    const CPlanet& operator[](std::size_t index) const;
    CPlanet& operator[](std::size_t index);

    void Add(const CPlanet& planet) { Items.push_back(planet); }
    void RemoveAt(std::size_t index, std::size_t count = 1);
    void RemoveAll() { Items.clear(); }
    void UpdateMaxAbsMass();

    CPlanet* begin() { return Items.data(); }
    CPlanet* end() { return Items.data() + Items.size(); }
    const CPlanet* begin() const { return Items.data(); }
    const CPlanet* end() const { return Items.data() + Items.size(); }

private:
    std::vector<CPlanet> Items;
};
