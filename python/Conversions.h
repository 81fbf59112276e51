#pragma once

#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Values crossing into the engine are checked here, with messages that name
// the argument: TypeError for what is not a number, ValueError for a wrong
// shape or a value that is not finite. Arrays going out are copies.

// A Python number (not a bool, not a string) as a double.
double NumberFrom(pybind11::handle value, const char* name);
double FiniteNumberFrom(pybind11::handle value, const char* name);
bool FlagFrom(pybind11::handle value, const char* name);

// A sequence of three finite numbers.
CVector3 VectorFrom(pybind11::handle value, const char* name);
// An N x 3 array of finite numbers; N must be `rows` when given.
std::vector<CVector3> VectorsFrom(pybind11::handle value, const char* name, std::optional<std::size_t> rows);
// N finite numbers; a single number stands for N equal ones.
std::vector<double> NumbersFrom(pybind11::handle value, const char* name, std::size_t rows);

pybind11::array_t<double> VectorArray(const CVector3& v);
pybind11::array_t<double> VectorArray(const std::vector<CVector3>& vectors);
pybind11::array_t<double> NumberArray(const std::vector<double>& numbers);
