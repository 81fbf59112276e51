#pragma once

#include "sim/Simulation.h"

#include <cstdio>
#include <string>

// Planet states as CSV rows: step,time,index,name,x,y,z,vx,vy,vz,ax,ay,az,mass,radius.
class CCsvWriter
{
public:
    CCsvWriter() = default;
    CCsvWriter(const CCsvWriter&) = delete;
    CCsvWriter& operator=(const CCsvWriter&) = delete;
    ~CCsvWriter();

    bool Open(const std::string& path, std::string& error);
    void WriteRows(const CSimulation& simulation);
    bool Close(std::string& error);

private:
    std::FILE* File = nullptr;
    std::string Buffer;
};
