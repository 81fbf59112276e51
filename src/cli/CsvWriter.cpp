#include "cli/CsvWriter.h"

#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

// "%.17g" in the C conventions, whatever the locale.
void AppendNumber(std::string& out, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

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
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

CCsvWriter::~CCsvWriter()
{
    if (File)
        std::fclose(File);
}

bool CCsvWriter::Open(const std::string& path, std::string& error)
{
    File = std::fopen(path.c_str(), "wb");
    if (!File) {
        error = std::strerror(errno);
        return false;
    }
    Buffer = "step,time,index,name,x,y,z,vx,vy,vz,ax,ay,az,mass,radius\n";
    return true;
}

void CCsvWriter::WriteRows(const CSimulation& simulation)
{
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
    if (Buffer.size() > (1u << 20)) {
        std::fwrite(Buffer.data(), 1, Buffer.size(), File);
        Buffer.clear();
    }
}

bool CCsvWriter::Close(std::string& error)
{
    const bool written = std::fwrite(Buffer.data(), 1, Buffer.size(), File) == Buffer.size() && !std::ferror(File);
    const bool closed = std::fclose(File) == 0;
    File = nullptr;
    if (!written || !closed) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}
