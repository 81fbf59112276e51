// Writes the bundled sample scenes with the program's own scene writer:
//   orbivista-sample-scenes DIR
// The test suite regenerates them and compares the bytes with scenes/.

#include "SampleScenes.h"

#include "doc/LiveScene.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SceneBuilding.h"

#include <cstdio>
#include <string>

namespace {

struct CSampleScene {
    const char* FileName;
    void (*Build)(CLiveScene&);
};

const CSampleScene Scenes[] = {
    {"solar-system.ovs", SolarSystem},   {"earth-and-moon.ovs", EarthAndMoon},
    {"binary-star.ovs", BinaryStar},     {"figure-eight.ovs", FigureEight},
    {"collision-demo.ovs", CollisionDemo}, {"gravity-well.ovs", GravityWell},
    {"field-lines.ovs", FieldLines},     {"disk.ovs", Disk},
};

bool WriteScene(const std::string& path, void (*build)(CLiveScene&))
{
    COrbivistaDoc doc;
    BuildDocument(doc, [build](CLiveScene& scene) {
        build(scene);
        return true;
    });
    std::string error;
    if (!doc.SaveDocument(path, error)) {
        std::fprintf(stderr, "cannot write '%s': %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orbivista-sample-scenes DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    for (const CSampleScene& scene : Scenes)
        if (!WriteScene(dir + scene.FileName, scene.Build))
            return 1;
    return 0;
}
