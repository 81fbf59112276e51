/*
 * Builds reproducible body sets for tree tests from a SplitMix64 generator that depends only on
 * the seed. Each scene appends positions, masses and radii to parallel vectors through one lambda,
 * and the result is sized from those vectors, so the cluster holds 60 bodies more than requested.
 */
#include "TreeScenes.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;

// SplitMix64: a small generator whose numbers are the same everywhere.
class CRandom
{
public:
    explicit CRandom(std::uint64_t seed) : State(seed) {}

    // Uniform in [0, 1).
    double Next()
    {
        std::uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        // The top 53 bits times 2^-53 give an exactly representable double in [0, 1).
        return static_cast<double>(z >> 11) * 0x1p-53;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint64_t State;
};

CVector3 InUnitBall(CRandom& random)
{
    // Rejection sampling: cube points outside the ball are redrawn, so the result is uniform over
    // the ball.
    while (true) {
        const CVector3 p(random.Between(-1.0, 1.0), random.Between(-1.0, 1.0), random.Between(-1.0, 1.0));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0)
            return p;
    }
}

} // namespace

const char* TreeSceneName(ETreeScene scene)
{
    switch (scene) {
    case ETreeScene::UniformBall:
        return "UniformBall";
    case ETreeScene::HeavyCoreDisk:
        return "HeavyCoreDisk";
    case ETreeScene::Cluster:
        return "Cluster";
    case ETreeScene::Crowded:
        return "Crowded";
    }
    return "";
}

CPairBodyArrays MakeTreeScene(ETreeScene scene, std::size_t count, std::uint64_t seed)
{
    CRandom random(seed);
    std::vector<CVector3> positions;
    std::vector<double> masses, radii;
    const auto add = [&](const CVector3& p, double mass, double radius) {
        positions.push_back(p);
        masses.push_back(mass);
        radii.push_back(radius);
    };
    switch (scene) {
    case ETreeScene::UniformBall:
        for (std::size_t i = 0; i < count; ++i)
            add(InUnitBall(random), 1.0 / static_cast<double>(count), 0.0);
        break;
    case ETreeScene::HeavyCoreDisk:
        add(CVector3(), 1.0, 0.0);
        for (std::size_t i = 1; i < count; ++i) {
            // Denser toward the core: exponential in radius, thin.
            const double r = 0.05 - 0.3 * std::log(1.0 - 0.95 * random.Next());
            const double angle = random.Between(0.0, 2.0 * Pi);
            add(CVector3(r * std::cos(angle), r * std::sin(angle), random.Between(-0.01, 0.01) * (1.0 + r)),
                random.Between(0.5, 1.5) * 1e-5, 0.0);
        }
        break;
    case ETreeScene::Cluster: {
        for (std::size_t i = 0; i < count; ++i) {
            // Plummer radii, by inverting its cumulative mass.
            const double m = random.Between(0.01, 0.99);
            // Inverting m = (1 + a²/r²)^(-3/2) with a = 0.2; the range of m keeps r finite and
            // nonzero. For m = 0.5, r ≈ 0.2 / 0.766 ≈ 0.26.
            const double r = 0.2 / std::sqrt(std::pow(m, -2.0 / 3.0) - 1.0);
            CVector3 direction = InUnitBall(random);
            direction.Normalize();
            add(r * direction, 1.0 / static_cast<double>(count), 0.0);
        }
        // Crowds at single points: one of fifty, and pairs here and there.
        for (std::size_t i = 0; i < 50; ++i)
            add(CVector3(0.05, -0.02, 0.01), 1.0 / static_cast<double>(count), 0.0);
        // Copies bodies 0, 7, ..., 63, each copy coinciding with an earlier body; index 63 exists
        // once count is at least 14.
        for (std::size_t i = 0; i < 10; ++i)
            add(positions[7 * i], masses[7 * i], 0.0);
        break;
    }
    case ETreeScene::Crowded:
        for (std::size_t i = 0; i < count; ++i)
            add(CVector3(random.Between(-1.0, 1.0), random.Between(-1.0, 1.0), random.Between(-1.0, 1.0)),
                random.Between(0.1, 2.0), random.Between(0.0, 0.08) * (i % 17 == 0 ? 4.0 : 1.0));
        break;
    }
    CPairBodyArrays bodies;
    bodies.Resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        bodies.Set(i, positions[i], masses[i], radii[i]);
    return bodies;
}
