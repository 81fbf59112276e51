// Where the Open and Save As dialogs start: in the sample scenes the first
// time, then where the user last chose a file.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "app/SampleScenesFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace {

TEST(SampleScenesFolder, PrefersTheInstalledScenesThenTheSourceTreeThenTheCurrentFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("prefix/bin") && dir.mkpath("prefix/share/orbivista/scenes") && dir.mkpath("source/scenes"));
    const QString bin = dir.filePath("prefix/bin");
    const QString source = dir.filePath("source/scenes");
    EXPECT_EQ(SampleScenesFolder(bin, source), dir.filePath("prefix/share/orbivista/scenes"));
    EXPECT_EQ(SampleScenesFolder(dir.filePath("elsewhere/bin"), source), source);
    EXPECT_EQ(SampleScenesFolder(dir.filePath("elsewhere/bin"), dir.filePath("gone")), QDir::currentPath());
    // A build run from its own tree finds the sources' scenes.
    EXPECT_TRUE(QFileInfo::exists(QDir(SampleScenesFolder()).filePath("figure-eight.ovs")));
}

class FileDialogFolderTest : public CFrameTest
{
protected:
    // Runs a file command; when its dialog opens, notes the folder it shows
    // and chooses `choice` in it (or cancels for an empty choice).
    template <class Result>
    QString FolderShownBy(Result (CMainFrame::*command)(), const QString& choice = QString())
    {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->directory().absolutePath();
            if (choice.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(choice);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides its accept()
        });
        (Frame().*command)();
        return shown;
    }
};

TEST_F(FileDialogFolderTest, StartInTheSampleScenesThenWhereAFileWasLastChosen)
{
    StartFrame();
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileOpen), SampleScenesFolder());
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileSaveAs), SampleScenesFolder());

    const QString scene = WriteSceneFile(ScenePath("mine.ovs"), MakeBareScene);
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileOpen, scene), SampleScenesFolder());
    EXPECT_EQ(Frame().PathName(), scene);
    Frame().OnFileNew();
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileSaveAs), Files.path());

    // Remembered across runs, until the folder is gone.
    CloseFrame();
    StartFrame();
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileOpen), Files.path());
    QTemporaryDir other;
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileSaveAs, QDir(other.path()).filePath("saved.ovs")), Files.path());
    EXPECT_TRUE(QFileInfo::exists(QDir(other.path()).filePath("saved.ovs")));
    EXPECT_TRUE(other.remove());
    EXPECT_EQ(FolderShownBy(&CMainFrame::OnFileOpen), SampleScenesFolder());
}

} // namespace
