/*
 * Turns Python values into the engine's numbers, flags and vectors, and engine vectors back into
 * numpy arrays. Scalars go through the CPython number protocol; arrays go through numpy.asarray,
 * are refused unless their dtype is integer or float, then become C-ordered float64 so the readers
 * can walk the raw buffer three doubles at a time. Each value read in is checked finite, element
 * by element.
 */
#include "Conversions.h"

#include <cmath>
#include <stdexcept>

namespace py = pybind11;

namespace {

std::string TypeName(py::handle value)
{
    return py::str(py::type::handle_of(value).attr("__name__"));
}

// The value as a float64 array, refused unless it holds numbers.
py::array_t<double> NumericArray(py::handle value, const char* name)
{
    const py::module_ numpy = py::module_::import("numpy");
    py::array array;
    // Any Python error from asarray, such as one from a ragged nested list, becomes a TypeError
    // naming the argument.
    try {
        array = numpy.attr("asarray")(value);
    } catch (const py::error_already_set&) {
        throw py::type_error(std::string(name) + " must be numbers, not " + TypeName(value));
    }
    const char kind = array.dtype().kind();
    // numpy kinds 'i', 'u' and 'f' are signed, unsigned and floating; bool, complex, string and
    // object arrays are refused here.
    if (kind != 'i' && kind != 'u' && kind != 'f')
        throw py::type_error(std::string(name) + " must be numbers, not " + TypeName(value) + " of dtype " +
                             std::string(py::str(array.dtype())));
    // numpy converts, so that a copy too large for memory raises MemoryError.
    const py::object converted = numpy.attr("asarray")(array, py::arg("dtype") = "float64", py::arg("order") = "C");
    auto numbers = py::array_t<double, py::array::c_style>::ensure(converted);
    // ensure gives a null handle rather than raising when the object cannot be taken as a
    // C-ordered float64 array.
    if (!numbers)
        throw py::type_error(std::string(name) + " must be numbers, not " + TypeName(value));
    return numbers;
}

void CheckFinite(double value, const char* name)
{
    if (!std::isfinite(value))
        throw py::value_error(std::string(name) + " must be finite, not " + std::string(py::repr(py::float_(value))));
}

std::string ShapeText(const py::array& array)
{
    std::string text = "(";
    for (py::ssize_t i = 0; i < array.ndim(); ++i)
        text += (i ? ", " : "") + std::to_string(array.shape(i));
    return text + (array.ndim() == 1 ? ",)" : ")");
}

} // namespace

double NumberFrom(py::handle value, const char* name)
{
    // bool is refused though Python counts it as an int, and str is refused as well.
    if (PyBool_Check(value.ptr()) || !PyNumber_Check(value.ptr()) || PyUnicode_Check(value.ptr()))
        throw py::type_error(std::string(name) + " must be a number, not " + TypeName(value));
    const double number = PyFloat_AsDouble(value.ptr());
    // -1.0 is also a real result, so only a set Python error, e.g. OverflowError from an int too
    // large for a double, means failure.
    if (number == -1.0 && PyErr_Occurred())
        throw py::error_already_set();
    return number;
}

double FiniteNumberFrom(py::handle value, const char* name)
{
    const double number = NumberFrom(value, name);
    CheckFinite(number, name);
    return number;
}

bool FlagFrom(py::handle value, const char* name)
{
    // Only the two bool singletons pass, so 0 and 1 are refused and the pointer comparison with
    // Py_True decides the result.
    if (!PyBool_Check(value.ptr()))
        throw py::type_error(std::string(name) + " must be True or False, not " + TypeName(value));
    return value.ptr() == Py_True;
}

CVector3 VectorFrom(py::handle value, const char* name)
{
    const py::array_t<double> array = NumericArray(value, name);
    // Exactly shape (3,): a list [1, 2, 3] passes, [[1, 2, 3]] of shape (1, 3) does not.
    if (array.ndim() != 1 || array.shape(0) != 3)
        throw py::value_error(std::string(name) + " must hold 3 numbers (x, y, z), not an array of shape " +
                              ShapeText(array));
    const double* data = array.data();
    for (int i = 0; i < 3; ++i)
        CheckFinite(data[i], name);
    return {data[0], data[1], data[2]};
}

std::vector<CVector3> VectorsFrom(py::handle value, const char* name, std::optional<std::size_t> rows)
{
    const py::array_t<double> array = NumericArray(value, name);
    // Without rows any N passes, including an empty (0, 3) array, which gives no vectors; an empty
    // list has shape (0,) and is refused.
    if (array.ndim() != 2 || array.shape(1) != 3 ||
        (rows && static_cast<std::size_t>(array.shape(0)) != *rows))
        throw py::value_error(std::string(name) + " must be an array of shape (" +
                              (rows ? std::to_string(*rows) : std::string("N")) + ", 3), not " + ShapeText(array));
    const double* data = array.data();
    const std::size_t count = static_cast<std::size_t>(array.shape(0));
    std::vector<CVector3> vectors;
    vectors.reserve(count);
    // The buffer is C-ordered, so row i starts 3*i doubles in; a non-finite element throws before
    // the vector is returned, so callers get all rows or none.
    for (std::size_t i = 0; i < count; ++i, data += 3) {
        for (int k = 0; k < 3; ++k)
            CheckFinite(data[k], name);
        vectors.emplace_back(data[0], data[1], data[2]);
    }
    return vectors;
}

std::vector<double> NumbersFrom(py::handle value, const char* name, std::size_t rows)
{
    const py::array_t<double> array = NumericArray(value, name);
    // A scalar array has ndim 0 and is repeated: 5.0 with rows 4 gives [5, 5, 5, 5], checked once
    // through FiniteNumberFrom.
    if (array.ndim() == 0)
        return std::vector<double>(rows, FiniteNumberFrom(py::float_(*array.data()), name));
    if (array.ndim() != 1 || static_cast<std::size_t>(array.shape(0)) != rows)
        throw py::value_error(std::string(name) + " must be a number or an array of shape (" + std::to_string(rows) +
                              ",), not " + ShapeText(array));
    const double* data = array.data();
    std::vector<double> numbers(data, data + rows);
    for (double number : numbers)
        CheckFinite(number, name);
    return numbers;
}

py::array_t<double> VectorArray(const CVector3& v)
{
    py::array_t<double> array(3);
    double* out = array.mutable_data();
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    return array;
}

py::array_t<double> VectorArray(const std::vector<CVector3>& vectors)
{
    py::array_t<double> array({static_cast<py::ssize_t>(vectors.size()), py::ssize_t{3}});
    double* out = array.mutable_data();
    for (const CVector3& v : vectors) {
        *out++ = v.x;
        *out++ = v.y;
        *out++ = v.z;
    }
    return array;
}

py::array_t<double> NumberArray(const std::vector<double>& numbers)
{
    py::array_t<double> array(static_cast<py::ssize_t>(numbers.size()));
    std::copy(numbers.begin(), numbers.end(), array.mutable_data());
    return array;
}
