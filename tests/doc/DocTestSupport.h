#pragma once

#include "TestFiles.h"

#include "doc/OrbivistaDoc.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The view's side as a test sees it: every hint in order, and what the
// document held when it arrived.
class CRecordingObserver : public IDocumentObserver
{
public:
    struct CCall
    {
        int Hint;
        double G;
        std::size_t PlanetCount;
        std::size_t PlaneCount;
    };

    explicit CRecordingObserver(COrbivistaDoc& doc) : Doc(doc) { Doc.SetObserver(this); }
    ~CRecordingObserver() override { Doc.SetObserver(nullptr); }

    void OnUpdate(int hint) override;
    std::vector<int> Hints() const;

    std::vector<CCall> Calls;
    // Run on hint 1, standing in for the view handing over its state.
    std::function<void(COrbivistaDoc&)> OnStore;

private:
    COrbivistaDoc& Doc;
};

bool ReadSceneText(COrbivistaDoc& doc, const std::string& text);
std::string WriteSceneText(COrbivistaDoc& doc);

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// One section exactly as the writer lays it out: header, tab-indented key
// lines, an empty line, every line ending in CR LF.
std::string SectionBytes(const std::string& header, const KeyValues& keys);
// The whole file a new document writes.
std::string DefaultSceneBytes();
// A planet section for a planet with the constructor defaults.
std::string DefaultPlanetBytes();
