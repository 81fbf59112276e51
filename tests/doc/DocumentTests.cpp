/*
 * Tests how COrbivistaDoc drives its observer and reads scene files. A CRecordingObserver attached
 * to the fixture's document records each hint. This lets tests check both the order of hints for
 * new, open and save and the document's state when each hint arrives. Failed opens must give a
 * reason, send no hint and leave the document as it was. A parameterized suite feeds various files
 * through IsSceneText and OpenDocument to check which contents are refused as not being a scene.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <random>

#include <sys/stat.h>

namespace {

class Document : public ::testing::Test
{
protected:
    // A scene unlike the defaults: G 5, two planets, one plane.
    static std::string SceneText()
    {
        // Only G is given a value, so every other setting keeps its default. The single Solar
        // Plane section leaves one plane instead of the default three.
        return "Simulation Settings\r\n\tG\t5\r\n\r\nSolar Plane\r\n\r\nPlanet\r\n\r\nPlanet\r\n\r\n";
    }

    CTempDir Dir;
    COrbivistaDoc Doc;
    // Declared after Doc, so the observer is built after the document it registers with and
    // destroyed before it.
    CRecordingObserver Observer{Doc};
};

TEST_F(Document, NewDocumentResetsThenSendsHintZero)
{
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    // Drops any calls recorded during the setup read, so only NewDocument's hints remain.
    Observer.Calls.clear();

    Doc.NewDocument();

    ASSERT_EQ(Observer.Hints(), std::vector<int>{HintLoadIntoView});
    EXPECT_EQ(Observer.Calls[0].G, 1.0);
    EXPECT_EQ(Observer.Calls[0].PlanetCount, 0u);
    // A new document has three planes, matching the three Solar Plane sections in the default
    // scene.
    EXPECT_EQ(Observer.Calls[0].PlaneCount, 3u);
    EXPECT_EQ(WriteSceneText(Doc), DefaultSceneBytes());
}

TEST_F(Document, OpenReadsThenSendsHintZeroTwice)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, SceneText());
    std::string error;

    ASSERT_TRUE(Doc.OpenDocument(path, error)) << error;

    // Both hints arrive after reading has finished, so each call already sees G 5, two planets and
    // one plane.
    ASSERT_EQ(Observer.Hints(), (std::vector<int>{HintLoadIntoView, HintLoadIntoView}));
    for (const CRecordingObserver::CCall& call : Observer.Calls) {
        EXPECT_EQ(call.G, 5.0);
        EXPECT_EQ(call.PlanetCount, 2u);
        EXPECT_EQ(call.PlaneCount, 1u);
    }
}

TEST_F(Document, OpenThatCannotReadFailsWithAReasonAndNoHint)
{
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    // A Name key line without a value must make the open fail.
    WriteFileBytes(Dir.File("broken.ovs"), "Planet\r\n\tName\r\n");
    // A FIFO with no writer would block a plain open; a device never ends.
    ASSERT_EQ(mkfifo(Dir.File("fifo.ovs").c_str(), 0600), 0);
    for (const std::string& path :
         {Dir.File("missing.ovs"), Dir.Path(), Dir.File("broken.ovs"), Dir.File("fifo.ovs"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Observer.Calls.clear();
        std::string error;
        EXPECT_FALSE(Doc.OpenDocument(path, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(Observer.Calls.empty());
    }
}

TEST_F(Document, UnreadableFileLeavesTheDocumentUntouched)
{
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    std::string error;
    EXPECT_FALSE(Doc.OpenDocument(Dir.File("missing.ovs"), error));
    // The settings read from SceneText survive the failed open.
    EXPECT_EQ(Doc.SimulationSettings.G, 5.0);
    EXPECT_EQ(Doc.Planets.GetSize(), 2u);
}

TEST_F(Document, SaveTakesTheViewsStateBeforeWriting)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, "old");
    Doc.OnNewDocument();
    std::string fileDuringHint;
    // The callback reads the file during the store hint to confirm nothing has been written yet.
    // It then changes G and adds a planet, and the saved file must contain both.
    Observer.OnStore = [&](COrbivistaDoc& doc) {
        fileDuringHint = ReadFileBytes(path);
        doc.SimulationSettings.G = 42.0;
        CPlanet planet;
        planet.Name = "from the view";
        doc.Planets.Add(planet);
    };
    std::string error;

    ASSERT_TRUE(Doc.SaveDocument(path, error)) << error;

    EXPECT_EQ(Observer.Hints(), std::vector<int>{HintStoreFromView});
    EXPECT_EQ(fileDuringHint, "old");
    const std::string saved = ReadFileBytes(path);
    EXPECT_NE(saved.find("\tG\t42\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\tName\t\"from the view\"\r\n"), std::string::npos);
}

TEST_F(Document, SavedFileOpensToTheSameScene)
{
    const std::string path = Dir.File("scene.ovs");
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    std::string error;
    ASSERT_TRUE(Doc.SaveDocument(path, error)) << error;
    const std::string saved = ReadFileBytes(path);

    COrbivistaDoc reopened;
    ASSERT_TRUE(reopened.OpenDocument(path, error)) << error;
    // Writing the reopened document must reproduce the saved bytes exactly.
    EXPECT_EQ(WriteSceneText(reopened), saved);
}

struct CRecognitionCase {
    const char* Name;
    std::string Bytes;
    bool IsScene;
};

// Makes gtest print a failing case by its name instead of its bytes.
void PrintTo(const CRecognitionCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::string RandomBytes(std::size_t count)
{
    // The fixed seed 7 makes the bytes the same in every run.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A whole 1 x 1 PNG image.
std::string PngImage()
{
    const unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
                                 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
                                 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

// Inherits the Document fixture, so each case starts with its own Dir, Doc and Observer.
class SceneRecognition : public Document, public ::testing::WithParamInterface<CRecognitionCase>
{
};

// A file that is not a scene is refused before the open scene changes, so
// that a later save cannot overwrite it; whatever the lenient reader took
// before still opens.
TEST_P(SceneRecognition, RefusesFilesWithoutAnySectionAndOpensTheRest)
{
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    Observer.Calls.clear();
    const std::string path = Dir.File("file.ovs");
    WriteFileBytes(path, GetParam().Bytes);

    std::string error;
    // why starts as Unreadable, so the checks below show that OpenDocument set it to None or
    // NotAScene.
    EOpenFailure why = EOpenFailure::Unreadable;
    const bool opened = Doc.OpenDocument(path, error, &why);

    // IsSceneText must give the same verdict on the raw bytes as the open does.
    EXPECT_EQ(COrbivistaDoc::IsSceneText(GetParam().Bytes), GetParam().IsScene);
    if (GetParam().IsScene) {
        EXPECT_TRUE(opened) << error;
        EXPECT_EQ(why, EOpenFailure::None);
        EXPECT_EQ(Observer.Hints(), (std::vector<int>{HintLoadIntoView, HintLoadIntoView}));
        return;
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(why, EOpenFailure::NotAScene);
    EXPECT_EQ(error, "not an Orbivista scene");
    EXPECT_TRUE(Observer.Calls.empty());
    EXPECT_EQ(Doc.SimulationSettings.G, 5.0);
    EXPECT_EQ(Doc.Planets.GetSize(), 2u);
    // The refused file itself must be left unchanged on disk.
    EXPECT_EQ(ReadFileBytes(path), GetParam().Bytes);
}

// Empty and blank-only files count as scenes, so a file is refused only when none of its lines is
// a section header. A header may follow other text and leading tabs, as in "\t\tPlanet", but
// "\tPlanet " with a trailing space is not a header.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneRecognition,
    ::testing::Values(
        CRecognitionCase{"RandomBytes", RandomBytes(4096), false},
        CRecognitionCase{"PngImage", PngImage(), false},
        CRecognitionCase{"OnlyAComment", "'a scene I still have to write\r\n", false},
        CRecognitionCase{"PlainText", "Dear planet,\nPlanets are nice.\n\tPlanet \n", false},
        CRecognitionCase{"Empty", "", true},
        CRecognitionCase{"OnlyBlankLines", "\r\n \t\r\n\n", true},
        CRecognitionCase{"CommentThenSection", "' notes\r\nFun Controls\r\n\tFieldOfView\t50\r\n", true},
        CRecognitionCase{"TextBeforeAPlanet", "some text\nmore text\n\t\tPlanet", true},
        CRecognitionCase{"UnknownKeysOnly", "View Controls\n\tNoSuchKey\t1\n", true},
        CRecognitionCase{"EmptySolarPlane", "Solar Plane\r\n", true},
        // Only a CR before a line feed ends a line: this one is part of it.
        CRecognitionCase{"HeaderWithACarriageReturnAtTheVeryEnd", "some text\nPlanet\r", false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
