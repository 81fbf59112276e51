// The question "Save changes to NAME?" before New, Open, a recent file and
// closing the window, with each answer: Save and Discard go on, Cancel and a
// save that fails (or whose dialog is cancelled) leave everything as it was.
#include "PageDriving.h"

#include "app/RecentFileList.h"
#include "app/RecoveryFile.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>

#include <ostream>
#include <tuple>

namespace {

enum class EAnswer { Save, Discard, Cancel, FailingSave, SaveAsCancelled };
enum class EAction { New, Open, RecentFile, CloseWindow };

// The array is indexed by the enumerator's value, so its order must follow EAnswer; a new answer
// needs its name added here in the same place.
std::string AnswerName(EAnswer answer)
{
    const char* names[] = {"Save", "Discard", "Cancel", "FailingSave", "SaveAsCancelled"};
    return names[static_cast<int>(answer)];
}

std::string ActionName(EAction action)
{
    const char* names[] = {"New", "Open", "RecentFile", "CloseWindow"};
    return names[static_cast<int>(action)];
}

// GoogleTest finds these PrintTo overloads and shows a failing parameter by its name rather than
// as raw bytes.
void PrintTo(EAnswer answer, std::ostream* out)
{
    *out << AnswerName(answer);
}

void PrintTo(EAction action, std::ostream* out)
{
    *out << ActionName(action);
}

// Planets are spread one unit apart along x, so count 2 gives planets at x = 0 and x = 1. The
// known counts (Other 1, Mine 2) are what the checks compare against.
void ScenePlanets(COrbivistaDoc& doc, const char* name, int count)
{
    for (int i = 0; i < count; ++i)
        doc.Planets.Add(MakePlanet(name, 1.0, 0.1, CVector3(i, 0.0, 0.0)));
}

class SavePromptTest : public CPagesTest, public ::testing::WithParamInterface<std::tuple<EAnswer, EAction>>
{
protected:
    EAnswer Answer() const { return std::get<0>(GetParam()); }
    EAction Action() const { return std::get<1>(GetParam()); }

    // Two planets of "mine.ovs" and one added on the Planets page; the other
    // scene was opened before, so it is in the recent-file list.
    void OpenAndEdit()
    {
        // Mine lives in a subfolder of its own so that the FailingSave case can delete that folder
        // and make the save fail, while other.ovs, next to it, stays readable for Open and the
        // recent-file entry.
        ASSERT_TRUE(QDir().mkpath(ScenePath("work")));
        Other = WriteSceneFile(ScenePath("other.ovs"), [](COrbivistaDoc& doc) { ScenePlanets(doc, "Other", 1); });
        Mine = WriteSceneFile(ScenePath("work/mine.ovs"), [](COrbivistaDoc& doc) { ScenePlanets(doc, "Mine", 2); });
        ASSERT_NO_FATAL_FAILURE(OpenControls(Other));
        // SaveAsCancelled edits a new, untitled scene instead of mine.ovs, so answering Save has
        // no path and opens a file dialog, which the catcher counts and cancels.
        if (Answer() == EAnswer::SaveAsCancelled)
            Frame().OnFileNew();
        else
            ASSERT_TRUE(Frame().OpenDocumentFile(Mine));
        // After this click the scene holds 3 planets (mine.ovs's 2 plus 1), or 1 for the untitled
        // scene. These are the counts expected when the action is stopped.
        Click(ByCaption<QPushButton>(PlanetsPage(), "Add"));
        ASSERT_TRUE(Frame().isWindowModified());
        // A recovery copy is written now so that the test can check that it survives a stopped
        // action and is removed when the action goes on.
        Frame().UpdateRecoveryCopy();
        ASSERT_TRUE(Frame().Recovery().Exists());
        // A save into a folder that is gone fails.
        if (Answer() == EAnswer::FailingSave) {
            ASSERT_TRUE(QDir(ScenePath("work")).removeRecursively());
        }
    }

    QString Title() const { return Answer() == EAnswer::SaveAsCancelled ? "Untitled" : "mine.ovs"; }

    void Act()
    {
        switch (Action()) {
        case EAction::New:
            Frame().OnFileNew();
            break;
        case EAction::Open:
            Frame().OpenDocumentFile(Other);
            break;
        case EAction::RecentFile:
            // The File menu is the first one on the menu bar; hidden slots are skipped. FAIL()
            // returns from Act, so a missing entry never falls through to closing the window.
            for (QAction* entry : Frame().menuBar()->actions().first()->menu()->actions())
                if (entry->isVisible() && entry->text().endsWith("other.ovs"))
                    return entry->trigger();
            FAIL() << "no recent entry for other.ovs";
        case EAction::CloseWindow:
            Frame().close();
            break;
        }
    }

    // FailingSave and SaveAsCancelled also press Save; what makes them differ is set up in
    // OpenAndEdit.
    QMessageBox::StandardButton Button() const
    {
        switch (Answer()) {
        case EAnswer::Discard:
            return QMessageBox::Discard;
        case EAnswer::Cancel:
            return QMessageBox::Cancel;
        default:
            return QMessageBox::Save;
        }
    }

    QString Other;
    QString Mine;
};

TEST_P(SavePromptTest, AnswerDecidesWhetherTheActionGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndEdit());
    const QStringList recent = Frame().RecentFiles().Files();
    {
        // The block limits the catcher to Act, so every box raised there is answered with Button()
        // and recorded, and none raised afterwards is.
        CMessageBoxCatcher prompt(Button());
        ASSERT_NO_FATAL_FAILURE(Act());
        ASSERT_FALSE(prompt.Texts.isEmpty());
        EXPECT_EQ(prompt.Texts.first(), QString("Save changes to %1?").arg(Title()));
        // A save that fails raises a second box after the question.
        if (Answer() == EAnswer::FailingSave) {
            EXPECT_EQ(prompt.Texts.value(1), "Failed to save document.");
        }
        EXPECT_EQ(prompt.FileDialogs, Answer() == EAnswer::SaveAsCancelled ? 1 : 0);
    }

    // Only Save and Discard let the action go on; a failed or cancelled save must behave like
    // Cancel.
    const bool goesOn = Answer() == EAnswer::Save || Answer() == EAnswer::Discard;
    // mine.ovs is read only where it still exists and was the edited document: it holds 3 planets
    // after Save and keeps its 2 otherwise.
    if (Answer() != EAnswer::FailingSave && Answer() != EAnswer::SaveAsCancelled) {
        EXPECT_EQ(ReadSceneFile(Mine).Planets.GetSize(), Answer() == EAnswer::Save ? 3u : 2u);
    }
    if (!goesOn) {
        EXPECT_EQ(Scene().Planets.GetSize(), Answer() == EAnswer::SaveAsCancelled ? 1u : 3u);
        EXPECT_EQ(Frame().windowTitle(), Title() + "[*] - Orbivista");
        EXPECT_TRUE(Frame().isWindowModified());
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_EQ(Frame().RecentFiles().Files(), recent);
        EXPECT_TRUE(Frame().Recovery().Exists());
        return;
    }
    // A clean exit, too, leaves no copy behind.
    EXPECT_FALSE(Frame().Recovery().Exists());
    // After going on, the window is unmodified, except after Discard on close. There the edited
    // scene is still loaded while the window is hidden.
    EXPECT_EQ(Frame().isWindowModified(), Action() == EAction::CloseWindow && Answer() == EAnswer::Discard);
    switch (Action()) {
    case EAction::New:
        EXPECT_TRUE(Scene().Planets.IsEmpty());
        break;
    case EAction::Open:
    case EAction::RecentFile:
        ASSERT_EQ(Scene().Planets.GetSize(), 1u);
        EXPECT_EQ(Scene().Planets[0].Name, "Other");
        break;
    case EAction::CloseWindow:
        EXPECT_FALSE(Frame().isVisible());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SavePromptTest,
    ::testing::Combine(::testing::Values(EAnswer::Save, EAnswer::Discard, EAnswer::Cancel, EAnswer::FailingSave,
                                         EAnswer::SaveAsCancelled),
                       ::testing::Values(EAction::New, EAction::Open, EAction::RecentFile, EAction::CloseWindow)),
    [](const auto& info) {
        return AnswerName(std::get<0>(info.param)) + "_" + ActionName(std::get<1>(info.param));
    });

class NoPromptTest : public CPagesTest
{
};

// Without unsaved changes nothing is asked; looking around (the camera) and
// undoing back to the saved scene are no changes.
TEST_F(NoPromptTest, UnchangedSceneClosesWithoutAQuestion)
{
    // Moving the camera and rendering must not mark the scene changed, and Add followed by undo
    // returns to the saved state. The catcher would answer Cancel, so a prompt would also make
    // close return false.
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    View().Camera.CameraOffset = CVector3(1.0, 2.0, 3.0);
    View().RenderFrame();
    Click(ByCaption<QPushButton>(PlanetsPage(), "Add"));
    View().UndoStack().undo();
    CMessageBoxCatcher prompt(QMessageBox::Cancel);
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(prompt.Seen());
}

} // namespace
