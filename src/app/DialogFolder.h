#pragma once

#include <QString>

// The folder the Open and Save As dialogs start in: the one of the file last
// chosen in either, kept in the settings; the sample scenes' folder until
// then, or when that folder has gone.
QString DialogStartFolder();
void RememberDialogFolder(const QString& chosenFile);
