#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <iosfwd>
#include <string>
#include <string_view>

enum DocumentHints : int {
    HintLoadIntoView = 0,  // the view takes the document's scene
    HintStoreFromView = 1, // the view hands its start state and records over
};

// Why a file did not open.
enum class EOpenFailure {
    None,
    Unreadable, // missing, unreadable, or a read abandoned part-way
    NotAScene,  // it has content, but not one section the reader knows
};

// The view's side of the document/view exchange.
class IDocumentObserver
{
public:
    virtual ~IDocumentObserver() = default;
    virtual void OnUpdate(int hint) = 0;
};

// One scene as it was last loaded, created or handed over for saving. Not the
// live state: the view owns that and exchanges whole copies through hints.
class COrbivistaDoc
{
public:
    CPlanetArray Planets;
    CSimulationSettings SimulationSettings;
    CDrawingSettings DrawingSettings;
    CEnvironmentSettings EnvironmentSettings;
    CViewSettings ViewSettings;
    CFunSettings FunSettings;

    void SetObserver(IDocumentObserver* observer) { Observer = observer; }
    void UpdateAllViews(int hint);

    // Empty scene, default records, the three default solar planes.
    bool OnNewDocument();
    // Replaces the scene with the stream's content and sends hint 0. False
    // when the read is abandoned (stream failure, a name line without a
    // value); the records are then partly replaced and no hint is sent.
    bool ReadScene(std::istream& in);
    // Sends hint 1, then writes the whole scene.
    void WriteScene(std::ostream& out);

    void GetPlanets(CPlanetArray& out) const;
    void SetPlanets(const CPlanetArray& planets);
    void GetSettings(CSimulationSettings& simulation, CDrawingSettings& drawing, CEnvironmentSettings& environment,
                     CViewSettings& view, CFunSettings& fun) const;
    void SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing,
                     const CEnvironmentSettings& environment, const CViewSettings& view, const CFunSettings& fun);

    // True for bytes the reader takes as a scene: blank (the empty scene), or
    // holding at least one section header it recognises. Anything else (an
    // image, a letter, random bytes) would read as an empty scene, and the
    // next save would overwrite the file.
    static bool IsSceneText(std::string_view bytes);

    // The document commands as a front end runs them. On failure, error is
    // the reason in a few words ("No such file or directory"); a failed save
    // leaves the old file untouched. A file that is not a scene is refused
    // before anything of the open scene changes; `why` tells that case apart.
    // A new scene in the given units (astronomical ones bring their G).
    void NewDocument(EUnitSystem units = EUnitSystem::SI);
    bool OpenDocument(const std::string& path, std::string& error, EOpenFailure* why = nullptr);
    bool SaveDocument(const std::string& path, std::string& error);

private:
    void ResetScene();

    IDocumentObserver* Observer = nullptr;
};
