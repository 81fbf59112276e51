// The document commands of the main frame: New, Open, Save, Save As, the
// window title and the messages of failed file operations.
#include "app/MainFrame.h"

#include "app/DialogFolder.h"
#include "app/RecentFileList.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

constexpr const char* SceneFileFilter = "Orbivista Files (*.ovs)";
constexpr const char* SceneFileSuffix = "ovs";
constexpr const char* UntitledName = "Untitled";

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FileFailure(const QString& path, const std::string& reason)
{
    return QString("%1\n%2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason));
}

void ShowFileError(QWidget* parent, const QString& message, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, "Orbivista", message, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    box.exec();
}

} // namespace

void CMainFrame::SetPathName(const QString& path)
{
    Path = path;
    const QString title = path.isEmpty() ? UntitledName : QFileInfo(path).fileName();
    setWindowTitle(QString("%1 - Orbivista").arg(title));
}

void CMainFrame::OnFileNew()
{
    Doc.NewDocument();
    SetPathName(QString());
}

bool CMainFrame::TryOpenDocumentFile(const QString& path, QString& error)
{
    std::string reason;
    if (!Doc.OpenDocument(LocalPath(path), reason)) {
        error = FileFailure(path, reason);
        return false;
    }
    SetPathName(QFileInfo(path).absoluteFilePath());
    Recent->Add(path);
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    QString error;
    if (TryOpenDocumentFile(path, error))
        return true;
    ShowFileError(this, "Failed to open document.", error);
    return false;
}

void CMainFrame::OpenRecentFile(const QString& path)
{
    if (!OpenDocumentFile(path))
        Recent->Remove(path);
}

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

bool CMainFrame::SaveDocumentFile(const QString& path)
{
    std::string reason;
    if (!Doc.SaveDocument(LocalPath(path), reason)) {
        ShowFileError(this, "Failed to save document.", FileFailure(path, reason));
        return false;
    }
    SetPathName(QFileInfo(path).absoluteFilePath());
    Recent->Add(path);
    return true;
}

void CMainFrame::OnFileSave()
{
    if (Path.isEmpty())
        OnFileSaveAs();
    else
        SaveDocumentFile(Path);
}

void CMainFrame::OnFileSaveAs()
{
    // A scene with a file is saved beside it by default.
    QFileDialog dialog(this, "Save As", Path.isEmpty() ? DialogStartFolder() : QFileInfo(Path).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(SceneFileFilter);
    dialog.setDefaultSuffix(SceneFileSuffix);
    dialog.selectFile(Path.isEmpty() ? QString("%1.%2").arg(UntitledName, SceneFileSuffix) : QFileInfo(Path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    RememberDialogFolder(path);
    SaveDocumentFile(path);
}
