#pragma once

#include "doc/CalendarDate.h"

#include <QDialog>

class QDateTimeEdit;

// Asks for the moment (UTC) of the solar system that File > New Solar
// System on Date builds, within the years its planets' elements are made for.
class CSolarSystemDateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSolarSystemDateDialog(QWidget* parent = nullptr);
    CCalendarDate ChosenDate() const;

private:
    QDateTimeEdit* Moment;
};
