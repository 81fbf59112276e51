// The document commands of the main frame: New, Open, Save, Save As, the
// question whether to save changes, the window title and the messages of
// failed file operations.
#include "app/MainFrame.h"

#include "app/DialogFolder.h"
#include "app/LocalPath.h"
#include "app/RecentFileList.h"
#include "app/NewSceneDialog.h"
#include "app/SolarSystemDateDialog.h"
#include "doc/SolarSystemScene.h"
#include "view/OrbivistaView.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Used by both Open and Save As; Open also offers "All Files" so a scene with another suffix can
// still be picked.
constexpr const char* SceneFileFilter = "Orbivista Files (*.ovs)";
constexpr const char* SceneFileSuffix = "ovs";
constexpr const char* UntitledName = "Untitled";

// Two lines: the path with the platform's separators, then the reason decoded from the local 8-bit
// encoding; on Windows "C:/sky/a.ovs" shows as "C:\sky\a.ovs".
QString FileFailure(const QString& path, const std::string& reason)
{
    return QString("%1\n%2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason));
}

// Blocks until OK: the message is the headline, the details go in the informative text below it.
void ShowFileError(QWidget* parent, const QString& message, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, "Orbivista", message, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    box.exec();
}

} // namespace

// Every route that changes the scene's file goes through here so the title stays in step; an empty
// path gives "Untitled[*] - Orbivista".
void CMainFrame::SetPathName(const QString& path)
{
    Path = path;
    // "[*]" shows as "*" while the scene has unsaved changes.
    setWindowTitle(QString("%1[*] - Orbivista").arg(DocumentName()));
}

QString CMainFrame::DocumentName() const
{
    return DocumentNameOf(Path);
}

// Empty gives "Untitled", otherwise the name without its folder: "/home/u/earth.ovs" gives
// "earth.ovs". Takes any path, so recovery can name a scene that is not the current one.
QString CMainFrame::DocumentNameOf(const QString& path)
{
    return path.isEmpty() ? UntitledName : QFileInfo(path).fileName();
}

// True means the caller may replace the scene: nothing changed, the save succeeded, or the user
// chose Discard. Cancel, closing the box, a failed save and a cancelled Save As all give false.
bool CMainFrame::SaveModified()
{
    if (!MainView->IsModified())
        return true;
    QMessageBox box(QMessageBox::Warning, "Orbivista", QString("Save changes to %1?").arg(DocumentName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return OnFileSave();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void CMainFrame::OnFileNewAsked()
{
    CNewSceneDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        OnFileNew(dialog.ChosenUnits());
}

// Asking first means a cancel leaves the current scene as it was; the recovery copy is then
// written or removed to match the new scene.
void CMainFrame::OnFileNew(EUnitSystem units)
{
    if (!SaveModified())
        return;
    Doc.NewDocument(units);
    SetPathName(QString());
    UpdateRecoveryCopy();
}

void CMainFrame::OnNewSolarSystem()
{
    CSolarSystemDateDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        NewSolarSystemOnDate(dialog.ChosenDate());
}

// The scene is built into a separate document first, so a failed build returns before the user is
// asked anything, and the current scene is replaced only after SaveModified agrees.
bool CMainFrame::NewSolarSystemOnDate(const CCalendarDate& date)
{
    COrbivistaDoc built;
    if (!SolarSystemDocument(built, JulianDate(date)) || !SaveModified())
        return false;
    Doc.SetPlanets(built.Planets);
    Doc.SetSettings(built.SimulationSettings, built.DrawingSettings, built.EnvironmentSettings, built.ViewSettings,
                    built.FunSettings);
    Doc.UpdateAllViews(HintLoadIntoView);
    SetPathName(QString());
    // A scene made here is in no file yet.
    MainView->MarkUnsaved();
    UpdateRecoveryCopy();
    return true;
}

// Shows no message and asks nothing about unsaved changes, so an unattended start can send the
// error to the terminal. The absolute path is stored, so a relative command-line path still gives
// a full path to later saves.
bool CMainFrame::TryOpenDocumentFile(const QString& path, QString& error, EOpenFailure* why)
{
    std::string reason;
    if (!Doc.OpenDocument(LocalPath(path), reason, why)) {
        error = FileFailure(path, reason);
        return false;
    }
    SetPathName(QFileInfo(path).absoluteFilePath());
    Recent->Add(path);
    UpdateRecoveryCopy();
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    return SaveModified() && OpenShowingFailure(path);
}

// A file that is not a scene gets a short message naming it; any other failure shows the path and
// the reason.
bool CMainFrame::OpenShowingFailure(const QString& path)
{
    QString error;
    EOpenFailure why = EOpenFailure::None;
    if (TryOpenDocumentFile(path, error, &why))
        return true;
    if (why == EOpenFailure::NotAScene)
        ShowFileError(this, QString("%1 is not an Orbivista scene.").arg(QFileInfo(path).fileName()),
                      QDir::toNativeSeparators(path));
    else
        ShowFileError(this, "Failed to open document.", error);
    return false;
}

void CMainFrame::OpenRecentFile(const QString& path)
{
    // A cancelled question keeps the entry; a file that fails to open goes.
    if (SaveModified() && !OpenShowingFailure(path))
        Recent->Remove(path);
}

// Reads the copy but names the scene after scenePath and marks it unsaved, so the next Save writes
// to the scene's own file, or asks for one when scenePath is empty, and never to the copy.
bool CMainFrame::RestoreCopy(const QString& copyPath, const QString& scenePath)
{
    std::string reason;
    if (!Doc.OpenDocument(LocalPath(copyPath), reason)) {
        ShowFileError(this, "Failed to open document.", FileFailure(copyPath, reason));
        return false;
    }
    // The scene goes on under its own name, and it is not saved there yet.
    SetPathName(scenePath);
    MainView->MarkUnsaved();
    UpdateRecoveryCopy();
    return true;
}

// The folder is remembered before opening, so the next dialog starts there even if this file fails
// to open.
void CMainFrame::OnFileOpen()
{
    QFileDialog dialog(this, "Open", DialogStartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({SceneFileFilter, "All Files (*)"});
    dialog.setDefaultSuffix(SceneFileSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    RememberDialogFolder(path);
    OpenDocumentFile(path);
}

// MarkSaved must come before UpdateRecoveryCopy, which removes the copy only when the view no
// longer reports changes.
bool CMainFrame::SaveDocumentFile(const QString& path)
{
    std::string reason;
    if (!Doc.SaveDocument(LocalPath(path), reason)) {
        ShowFileError(this, "Failed to save document.", FileFailure(path, reason));
        return false;
    }
    MainView->MarkSaved();
    SetPathName(QFileInfo(path).absoluteFilePath());
    Recent->Add(path);
    UpdateRecoveryCopy();
    return true;
}

// An untitled scene goes through Save As; the result flows back to SaveModified, so a cancelled
// Save As counts as Cancel.
bool CMainFrame::OnFileSave()
{
    return Path.isEmpty() ? OnFileSaveAs() : SaveDocumentFile(Path);
}

// The suggested name is "Untitled.ovs" for a new scene, otherwise the current file's name. Returns
// false on cancel.
bool CMainFrame::OnFileSaveAs()
{
    // A scene with a file is saved beside it by default.
    QFileDialog dialog(this, "Save As", Path.isEmpty() ? DialogStartFolder() : QFileInfo(Path).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(SceneFileFilter);
    dialog.setDefaultSuffix(SceneFileSuffix);
    dialog.selectFile(Path.isEmpty() ? QString("%1.%2").arg(UntitledName, SceneFileSuffix) : QFileInfo(Path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().first();
    RememberDialogFolder(path);
    return SaveDocumentFile(path);
}
