#include "sim/GaussRadau.h"

namespace GaussRadau {

// Everhart (1985); they are checked against the Radau polynomial in the tests.
const std::array<double, Terms + 1> Nodes = {
    0.0,
    0.0562625605369221464656521910318,
    0.180240691736892364987579942780,
    0.352624717113169637373907769648,
    0.547153626330555383001448554766,
    0.734210177215410531523210605558,
    0.885320946839095768090359771030,
    0.977520613561287501891174488626,
};

namespace {

using CMatrix = std::array<std::array<double, Terms>, Terms>;

// NewtonToPower[j][k]: the coefficient of tau^(j+1) in the Newton basis
// polynomial tau (tau - h1) ... (tau - hk), multiplied out in long double.
CMatrix MakeNewtonToPower()
{
    std::array<long double, Terms + 1> basis{}; // basis[p]: coefficient of tau^p
    basis[1] = 1.0L;
    CMatrix matrix{};
    for (std::size_t k = 0; k < Terms; ++k) {
        if (k > 0) {
            const long double root = Nodes[k];
            for (std::size_t p = k + 1; p >= 1; --p)
                basis[p] = basis[p - 1] - root * basis[p];
        }
        for (std::size_t j = 0; j <= k; ++j)
            matrix[j][k] = static_cast<double>(basis[j + 1]);
    }
    return matrix;
}

const CMatrix NewtonToPower = MakeNewtonToPower();

double Binomial(std::size_t n, std::size_t k)
{
    double result = 1.0;
    for (std::size_t i = 1; i <= k; ++i)
        result = result * static_cast<double>(n - k + i) / static_cast<double>(i);
    return result;
}

} // namespace

CVector3 NewtonCoefficient(std::size_t node, const CVector3& accelerationAtNode, const CVector3& a0,
                           const CCoefficients& g)
{
    const double h = Nodes[node];
    CVector3 d = (1.0 / h) * (accelerationAtNode - a0);
    for (std::size_t k = 1; k < node; ++k)
        d = (1.0 / (h - Nodes[k])) * (d - g[k - 1]);
    return d;
}

void NewtonCoefficients(const CCoefficients& b, CCoefficients& g)
{
    // The conversion is triangular with ones on its diagonal.
    for (std::size_t j = Terms; j-- > 0;) {
        CVector3 rest = b[j];
        for (std::size_t k = j + 1; k < Terms; ++k)
            rest -= NewtonToPower[j][k] * g[k];
        g[j] = rest;
    }
}

void AddNewtonChange(std::size_t term, const CVector3& delta, CCoefficients& b)
{
    for (std::size_t j = 0; j <= term; ++j)
        b[j] += NewtonToPower[j][term] * delta;
}

CVector3 PositionChange(double tau, double dt, const CVector3& v0, const CVector3& a0, const CCoefficients& b)
{
    // Integrated twice, b_j tau^(j+1) becomes b_j tau^(j+3) / ((j+2)(j+3)).
    CVector3 sum;
    for (std::size_t j = Terms; j-- > 0;)
        sum = tau * (sum + (1.0 / static_cast<double>((j + 2) * (j + 3))) * b[j]);
    sum = sum + 0.5 * a0;
    const double tdt = tau * dt;
    return tdt * v0 + (tdt * tdt) * sum;
}

CVector3 VelocityChange(double tau, double dt, const CVector3& a0, const CCoefficients& b)
{
    CVector3 sum;
    for (std::size_t j = Terms; j-- > 0;)
        sum = tau * (sum + (1.0 / static_cast<double>(j + 2)) * b[j]);
    return (tau * dt) * (sum + a0);
}

CVector3 AccelerationAtEnd(const CVector3& a0, const CCoefficients& b)
{
    CVector3 sum;
    for (std::size_t j = Terms; j-- > 0;)
        sum += b[j];
    return sum + a0;
}

void ContinueCoefficients(const CCoefficients& b, double ratio, CCoefficients& next)
{
    // With tau = 1 + ratio tau', a0 + sum b_k tau^(k+1) has the coefficient
    // ratio^m sum_k C(k+1, m) b_k at tau'^m.
    double power = 1.0;
    for (std::size_t m = 1; m <= Terms; ++m) {
        power *= ratio;
        CVector3 sum;
        for (std::size_t k = Terms; k-- > m - 1;)
            sum += Binomial(k + 1, m) * b[k];
        next[m - 1] = power * sum;
    }
}

} // namespace GaussRadau
