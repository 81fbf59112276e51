// The copy of unsaved work: kept while there are unsaved changes, gone
// without them, offered after a crash (a frame that ends without closing),
// and never offered while the program that wrote it still runs.
#include "PageDriving.h"

#include "app/RecentFileList.h"
#include "app/RecoveryFile.h"
#include "doc/ErrorLog.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QUndoStack>
#include <QUrl>

namespace {

class RecoveryTest : public CPagesTest
{
protected:
    static QStringList Copies()
    {
        return QDir(CRecoveryFile::Folder()).entryList({"recovery-*.ovs"}, QDir::Files);
    }

    static QByteArray FirstLine(const QString& copy)
    {
        QFile file(QDir(CRecoveryFile::Folder()).filePath(copy));
        return file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray();
    }

    // "mine.ovs" with two planets and a third added on the Planets page.
    void OpenAndAddPlanet()
    {
        Mine = WriteSceneFile(ScenePath("mine.ovs"), [](COrbivistaDoc& doc) {
            doc.Planets.Add(MakePlanet(CVector3(), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
            doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
        });
        ASSERT_NO_FATAL_FAILURE(OpenControls(Mine));
        Click(ByCaption<QPushButton>(PlanetsPage(), "Add"));
    }

    // The program ends without closing its window: the copy stays behind
    // and its lock is free. Then it starts again.
    void CrashAndRestart()
    {
        CloseFrame();
        ASSERT_NO_FATAL_FAILURE(OpenControls());
    }

    QString Mine;
};

// The error log lives beside the recovery copy, in the one folder the README
// names; the test program's own (support/TestHome.cpp), never the user's.
TEST(UserDataFolder, IsTheRecoveryCopysFolderAndTheTestProgramsOwn)
{
    EXPECT_EQ(CRecoveryFile::Folder().toStdString(), UserDataFolder());
    const QString home = qEnvironmentVariable("HOME");
    EXPECT_FALSE(!home.isEmpty() && CRecoveryFile::Folder().startsWith(home + "/.local")) << home.toStdString();
}

TEST_F(RecoveryTest, CopyIsKeptOnlyWhileThereAreUnsavedChanges)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndAddPlanet());
    Frame().UpdateRecoveryCopy();
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_EQ(FirstLine(Copies().first()),
              "'Orbivista recovery copy of " + QUrl::fromLocalFile(Mine).toEncoded() + "\r\n");
    EXPECT_EQ(ReadSceneFile(QDir(CRecoveryFile::Folder()).filePath(Copies().first())).Planets.GetSize(), 3u);

    View().UndoStack().undo();
    Frame().UpdateRecoveryCopy();
    EXPECT_TRUE(Copies().isEmpty());
    View().UndoStack().redo();
    Frame().UpdateRecoveryCopy();
    EXPECT_EQ(Copies().size(), 1);
    ASSERT_TRUE(Frame().SaveDocumentFile(Mine));
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(RecoveryTest, CopyLeftByACrashIsRestoredUnderItsNameAndUnsaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndAddPlanet());
    Frame().UpdateRecoveryCopy();
    ASSERT_NO_FATAL_FAILURE(CrashAndRestart());

    CMessageBoxCatcher offer(QMessageBox::Yes);
    Frame().OfferRecovery();
    EXPECT_EQ(offer.Text, "Orbivista did not close properly. Restore the unsaved changes to mine.ovs?");
    EXPECT_EQ(Scene().Planets.GetSize(), 3u);
    EXPECT_EQ(Frame().PathName(), Mine);
    EXPECT_EQ(Frame().windowTitle(), "mine.ovs[*] - Orbivista");
    EXPECT_TRUE(Frame().isWindowModified());
    for (const QString& recent : Frame().RecentFiles().Files())
        EXPECT_FALSE(recent.startsWith(CRecoveryFile::Folder())) << recent.toStdString();
    // The copy of the crashed program is gone; this one keeps its own.
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_TRUE(Frame().Recovery().Exists());
    EXPECT_EQ(ReadSceneFile(Mine).Planets.GetSize(), 2u);

    ASSERT_TRUE(Frame().SaveDocumentFile(Frame().PathName()));
    EXPECT_EQ(ReadSceneFile(Mine).Planets.GetSize(), 3u);
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(RecoveryTest, DeclinedCopyIsRemovedAndNotOfferedAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    Click(ByCaption<QPushButton>(PlanetsPage(), "Add"));
    Frame().UpdateRecoveryCopy();
    ASSERT_NO_FATAL_FAILURE(CrashAndRestart());
    {
        CMessageBoxCatcher offer(QMessageBox::Discard);
        Frame().OfferRecovery();
        EXPECT_EQ(offer.Text, "Orbivista did not close properly. Restore the unsaved changes to Untitled?");
    }
    EXPECT_TRUE(Scene().Planets.IsEmpty());
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_TRUE(Copies().isEmpty());

    CMessageBoxCatcher none;
    Frame().OfferRecovery();
    EXPECT_FALSE(none.Seen());
}

TEST_F(RecoveryTest, CopyOfAProgramStillRunningIsNotOffered)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndAddPlanet());
    Frame().UpdateRecoveryCopy();

    CMainFrame second;
    second.OnFileNew();
    CMessageBoxCatcher none;
    second.OfferRecovery();
    EXPECT_FALSE(none.Seen());
    EXPECT_EQ(Copies().size(), 1);
}

} // namespace
