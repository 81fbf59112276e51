// Writes the bundled sample scenes with the program's own scene writer:
//   orbivista-sample-scenes DIR [FILE...]   all of them, or only those named
//   orbivista-sample-scenes --list          their file names, one a line
// The test suite regenerates them and compares the bytes with scenes/.

#include "SampleScenes.h"

#include "doc/ShownScene.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SceneBuilding.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each entry ties a scene's file name to the function that fills a default scene for it.
struct CSampleScene {
    const char* FileName;
    void (*Build)(CShownScene&);
};

const CSampleScene Scenes[] = {
    {"solar-system.ovs", SolarSystem},   {"earth-and-moon.ovs", EarthAndMoon},
    {"binary-star.ovs", BinaryStar},     {"figure-eight.ovs", FigureEight},
    {"collision-demo.ovs", CollisionDemo}, {"gravity-well.ovs", GravityWell},
    {"field-lines.ovs", FieldLines},     {"disk.ovs", Disk},
    {"galaxy-collision.ovs", GalaxyCollision},
};

// Fills a fresh document through the builder and saves it to the path; on failure it prints the
// writer's error and returns false.
bool WriteScene(const std::string& path, void (*build)(CShownScene&))
{
    COrbivistaDoc doc;
    BuildDocument(doc, [build](CShownScene& scene) {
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
    // Checked before the usage test, so "--list" alone lists the table instead of being taken as a
    // directory.
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const CSampleScene& scene : Scenes)
            std::printf("%s\n", scene.FileName);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: orbivista-sample-scenes DIR [FILE...]\n       orbivista-sample-scenes --list\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<std::string> named(argv + 2, argv + argc);
    // Every named file must match a table entry before anything is written, so one unknown name
    // writes nothing and exits with 2.
    for (const std::string& name : named)
        if (std::none_of(std::begin(Scenes), std::end(Scenes), [&](const CSampleScene& s) { return name == s.FileName; })) {
            std::fprintf(stderr, "no sample scene '%s'\n", name.c_str());
            return 2;
        }
    // Files are written in table order, not command-line order, and a name given twice is written
    // once; "DIR disk.ovs" writes only DIR/disk.ovs. The first failed save ends the run with 1.
    for (const CSampleScene& scene : Scenes)
        if ((named.empty() || std::find(named.begin(), named.end(), scene.FileName) != named.end()) &&
            !WriteScene(dir + scene.FileName, scene.Build))
            return 1;
    return 0;
}
