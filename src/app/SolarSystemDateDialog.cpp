/*
 * A dialog with one UTC date-and-time editor limited to 1800–2050 and preset to the current
 * minute; ChosenDate reads the edited moment back as a CCalendarDate.
 */
#include "app/SolarSystemDateDialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTimeZone>
#include <QVBoxLayout>

CSolarSystemDateDialog::CSolarSystemDateDialog(QWidget* parent) : QDialog(parent), Moment(new QDateTimeEdit)
{
    setWindowTitle("New Solar System on Date");
    const QTimeZone utc = QTimeZone::utc();
    // The editor works in UTC, so the value shown and the value read back need no conversion by
    // the user.
    Moment->setTimeSpec(Qt::UTC);
    Moment->setDisplayFormat("yyyy-MM-dd HH:mm");
    Moment->setCalendarPopup(true);
    // The range runs from 1800-01-01 00:00 to 2050-12-31 23:59 UTC, the first and last minute the
    // explanation names.
    Moment->setDateTimeRange(QDateTime(QDate(1800, 1, 1), QTime(0, 0), utc),
                             QDateTime(QDate(2050, 12, 31), QTime(23, 59), utc));
    // Now, to the minute; the range keeps it within the years of the elements.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Seconds and milliseconds are dropped so the starting value matches the minute-precision
    // display format.
    Moment->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), utc));
    Moment->setAccessibleName("Date and time (UTC)");

    auto* explanation = new QLabel("The Sun and the eight planets where they stood at this moment (UTC), "
                                   "from the elements of their orbits for the years 1800 to 2050.");
    explanation->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(Moment);
    layout->addWidget(buttons);
}

CCalendarDate CSolarSystemDateDialog::ChosenDate() const
{
    // Converted to UTC before the fields are split out; seconds are not carried into the result.
    const QDateTime moment = Moment->dateTime().toUTC();
    return CCalendarDate{moment.date().year(), moment.date().month(), moment.date().day(), moment.time().hour(),
                         moment.time().minute()};
}
