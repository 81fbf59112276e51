/*
 * Collects CSV rows in a string buffer and passes them on to a CAtomicFile. Open starts the file
 * and puts the header in the buffer. Each WriteRows appends one row per planet and writes the
 * buffer out once it grows past 1 MiB. Close writes what is left and commits. The calls go Open,
 * any number of WriteRows, then Close.
 */
#include "cli/CsvWriter.h"

#include <charconv>

namespace {

// "%.17g" in the C conventions, whatever the locale.
void AppendNumber(std::string& out, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

// Each component is preceded by its own comma, so (1, 2, 3) appends ",1,2,3" after the field
// before it.
void AppendVector(std::string& out, const CVector3& v)
{
    for (double component : {v.x, v.y, v.z}) {
        out += ',';
        AppendNumber(out, component);
    }
}

// Quoted, with embedded quotes doubled as CSV readers expect.
void AppendQuoted(std::string& out, const std::string& text)
{
    // For example, a"b becomes "a""b".
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

bool CCsvWriter::Open(const std::string& path, std::string& error)
{
    if (!File.Open(path, error))
        return false;
    Buffer = "step,time,index,name,x,y,z,vx,vy,vz,ax,ay,az,mass,radius\n";
    return true;
}

bool CCsvWriter::WriteRows(const CSimulation& simulation, std::string& error)
{
    // Restarts at 0 on each call and numbers the planets in the order of Planets.
    std::size_t index = 0;
    for (const CPlanet& planet : simulation.Planets) {
        Buffer += std::to_string(simulation.StepCount);
        Buffer += ',';
        AppendNumber(Buffer, simulation.ElapsedTime);
        Buffer += ',' + std::to_string(index++) + ',';
        AppendQuoted(Buffer, planet.Name);
        AppendVector(Buffer, planet.GetPosition());
        AppendVector(Buffer, planet.Velocity);
        AppendVector(Buffer, planet.Acceleration);
        Buffer += ',';
        AppendNumber(Buffer, planet.Mass);
        Buffer += ',';
        AppendNumber(Buffer, planet.Radius);
        Buffer += '\n';
    }
    // Rows stay buffered until the buffer passes 1 << 20 bytes. The first write out includes the
    // header.
    if (Buffer.size() <= (1u << 20))
        return true;
    const bool written = File.Write(Buffer, error);
    Buffer.clear();
    return written;
}

bool CCsvWriter::Close(std::string& error)
{
    // Writes the remainder, which may be the header alone. The && skips the commit when that write
    // fails.
    return File.Write(Buffer, error) && File.Commit(error);
}
