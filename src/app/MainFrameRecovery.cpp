// The main frame's copy of unsaved work: kept up to date while the scene has
// unsaved changes, removed without them, and offered back after a crash.
#include "app/MainFrame.h"

#include "app/RecoveryFile.h"
#include "view/OrbivistaView.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

void CMainFrame::UpdateRecoveryCopy()
{
    if (!MainView->IsModified()) {
        RecoveryCopy->Remove();
        return;
    }
    QString error;
    // Nobody is waiting for it: a copy that cannot be written is reported
    // on the terminal, and the next attempt comes with the timer.
    if (!RecoveryCopy->Write(FormatScene(MainView->Scene.CaptureState()), Path, error))
        std::fprintf(stderr, "orbivista: cannot keep a recovery copy: %s\n", qPrintable(error));
}

void CMainFrame::OfferRecovery()
{
    QString copyPath;
    QString scenePath;
    if (!RecoveryCopy->TakeOverLeftBehind(copyPath, scenePath))
        return;
    QMessageBox box(QMessageBox::Question, "Orbivista",
                    QString("Orbivista did not close properly. Restore the unsaved changes to %1?")
                        .arg(DocumentNameOf(scenePath)),
                    QMessageBox::Yes | QMessageBox::Discard, this);
    box.button(QMessageBox::Yes)->setText("&Restore");
    box.setDefaultButton(QMessageBox::Yes);
    box.setInformativeText("Discard removes them for good.");
    if (box.exec() == QMessageBox::Yes && SaveModified())
        RestoreCopy(copyPath, scenePath);
    RecoveryCopy->RemoveLeftBehind();
}
