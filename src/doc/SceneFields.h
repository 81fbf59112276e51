#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"
#include "sim/SimulationSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A settings field as the scene file sees it: its key and where its value
// lives. The kind of pointer decides the text form; the choices are whole
// numbers.
using FieldRef = std::variant<double*, std::int32_t*, bool*, CVector3*, float*, ECollisionType*, EIntegrator*,
                             EForceMethod*, EUnitSystem*>;

// A key the file format gained later. It is left out while its field holds
// the default, so that a scene which does not use it is written byte for
// byte as before; a value that is not a number from Lowest to Highest (a
// whole one for whole-number fields) reads as the default.
struct CNewerKey
{
    double Default;
    double Lowest;
    double Highest;
};

struct CKeyedField
{
    const char* Key;
    FieldRef Field;
    std::optional<CNewerKey> Newer = std::nullopt;
};

// Each list is in the order the writer writes the keys.
std::vector<CKeyedField> SimulationFields(CSimulationSettings& s);
std::vector<CKeyedField> DrawingFields(CDrawingSettings& s);
std::vector<CKeyedField> EnvironmentFields(CEnvironmentSettings& s);
std::vector<CKeyedField> SolarPlaneFields(CSolarPlane& p);
std::vector<CKeyedField> ViewFields(CViewSettings& s);
std::vector<CKeyedField> FunFields(CFunSettings& s);

std::string FormatField(const FieldRef& field);
// Whether the writer writes the key: always, except a newer key at its default.
bool IsWritten(const CKeyedField& field);
// Stores the value, or the form's fallback when it does not parse.
void ParseField(const FieldRef& field, std::string_view text);

// Looks the key up; false when none of the fields has it.
bool ParseKeyedField(const std::vector<CKeyedField>& fields, std::string_view key, std::string_view text);
