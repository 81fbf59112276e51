#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class Document : public ::testing::Test
{
protected:
    // A scene unlike the defaults: G 5, two planets, one plane.
    static std::string SceneText()
    {
        return "Simulation Settings\r\n\tG\t5\r\n\r\nSolar Plane\r\n\r\nPlanet\r\n\r\nPlanet\r\n\r\n";
    }

    CTempDir Dir;
    COrbivistaDoc Doc;
    CRecordingObserver Observer{Doc};
};

TEST_F(Document, NewDocumentResetsThenSendsHintZero)
{
    ASSERT_TRUE(ReadSceneText(Doc, SceneText()));
    Observer.Calls.clear();

    Doc.NewDocument();

    ASSERT_EQ(Observer.Hints(), std::vector<int>{HintLoadIntoView});
    EXPECT_EQ(Observer.Calls[0].G, 1.0);
    EXPECT_EQ(Observer.Calls[0].PlanetCount, 0u);
    EXPECT_EQ(Observer.Calls[0].PlaneCount, 3u);
    EXPECT_EQ(WriteSceneText(Doc), DefaultSceneBytes());
}

TEST_F(Document, OpenReadsThenSendsHintZeroTwice)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, SceneText());
    std::string error;

    ASSERT_TRUE(Doc.OpenDocument(path, error)) << error;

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
    EXPECT_EQ(Doc.SimulationSettings.G, 5.0);
    EXPECT_EQ(Doc.Planets.GetSize(), 2u);
}

TEST_F(Document, SaveTakesTheViewsStateBeforeWriting)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, "old");
    Doc.OnNewDocument();
    std::string fileDuringHint;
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
    EXPECT_EQ(WriteSceneText(reopened), saved);
}

} // namespace
