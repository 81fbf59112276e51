#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"
#include "sim/SimulationSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A settings field as the scene file sees it: its key and where its value
// lives. The kind of pointer decides the text form.
using FieldRef = std::variant<double*, std::int32_t*, bool*, CVector3*, float*>;

struct CKeyedField
{
    const char* Key;
    FieldRef Field;
    // Keys newer than the format are written only when their value differs
    // from the default, so that a scene that does not use them is written
    // as before.
    bool WrittenOnlyWhenChanged = false;
};

// Each list is in the order the writer writes the keys.
std::vector<CKeyedField> SimulationFields(CSimulationSettings& s);
std::vector<CKeyedField> DrawingFields(CDrawingSettings& s);
std::vector<CKeyedField> EnvironmentFields(CEnvironmentSettings& s);
std::vector<CKeyedField> SolarPlaneFields(CSolarPlane& p);
std::vector<CKeyedField> ViewFields(CViewSettings& s);
std::vector<CKeyedField> FunFields(CFunSettings& s);

std::string FormatField(const FieldRef& field);
// Stores the value, or the form's fallback when it does not parse.
void ParseField(const FieldRef& field, std::string_view text);

// Looks the key up; false when none of the fields has it.
bool ParseKeyedField(const std::vector<CKeyedField>& fields, std::string_view key, std::string_view text);
