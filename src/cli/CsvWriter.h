#pragma once

#include "doc/AtomicFile.h"
#include "sim/Simulation.h"

#include <string>

// Planet states as CSV rows: step,time,index,name,x,y,z,vx,vy,vz,ax,ay,az,mass,radius.
// The rows go to a temporary file that replaces the CSV only on Close, so a
// run that fails leaves no partial CSV and an existing one as it was.
class CCsvWriter
{
public:
    bool Open(const std::string& path, std::string& error);
    bool WriteRows(const CSimulation& simulation, std::string& error);
    bool Close(std::string& error);

private:
    CAtomicFile File;
    std::string Buffer;
};
