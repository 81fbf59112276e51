#pragma once

#include <QDialog>

// "Mouse and Keys": what the mouse and the single keys do in the view. A
// modeless window like the About box: OK and the close box hide it.
class CMouseAndKeysDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMouseAndKeysDlg(QWidget* owner);
};
