#pragma once

#include <QDialog>
#include <QSize>

class QSpinBox;

// Asks for the width and height of an exported picture, starting from the
// 3-D view's own size.
class CImageSizeDialog : public QDialog
{
    Q_OBJECT

public:
    CImageSizeDialog(QSize viewSize, QWidget* parent = nullptr);
    QSize ChosenSize() const;

private:
    QSpinBox* Width;
    QSpinBox* Height;
};
