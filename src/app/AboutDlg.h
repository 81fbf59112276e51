#pragma once

#include <QDialog>

// "About Orbivista": a modeless window with a picture, the program's version
// and an OK button. OK and the close box hide it; it lives as long as its
// owner.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* owner);
};
