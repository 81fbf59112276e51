/*
 * Builds the integrator a setting names; only the adaptive one is given the settings.
 */
#include "sim/Integrator.h"

#include "sim/IntegratorAdaptive.h"
#include "sim/IntegratorEuler.h"
#include "sim/IntegratorLeapfrog.h"

std::unique_ptr<CIntegrator> MakeIntegrator(EIntegrator kind, const CSimulationSettings& settings)
{
    switch (kind) {
    case EIntegrator::Leapfrog:
        return std::make_unique<CLeapfrogIntegrator>();
    case EIntegrator::Adaptive:
        return std::make_unique<CAdaptiveIntegrator>(settings);
    // Euler and any unlisted value fall through to Euler.
    case EIntegrator::Euler:
        break;
    }
    return std::make_unique<CEulerIntegrator>();
}
