/*
 * Formats values into the field through the page's CNumberReader and reads them back the same way.
 * It keeps two pieces of state, Unreadable and UnitProblem, and every Read refreshes both. Problem
 * builds its message from that state alone, so it reflects the last Read or Check rather than the
 * current text. CheckNumberFields runs Check over a page's fields and joins the messages, and
 * CaptionWithUnit builds label text from the unit name of the scene's system.
 */
#include "pages/NumberEdit.h"

#include "doc/NumberReader.h"

CNumberEdit::CNumberEdit(const char* objectName, const QString& fieldName, EKind kind, QWidget* parent,
                         std::optional<EQuantity> quantity)
    : QLineEdit(parent), Name(fieldName), Kind(kind), Quantity(quantity)
{
    setObjectName(objectName);
    setAccessibleName(fieldName);
}

void CNumberEdit::ShowNumber(const CNumberReader& reader, double value)
{
    Show(QString::fromStdString(reader.Show(value)));
}

void CNumberEdit::ShowVector(const CNumberReader& reader, const CVector3& value)
{
    Show(QString::fromStdString(reader.ShowVector(value)));
}

void CNumberEdit::Show(const QString& text)
{
    setText(text);
    // A text longer than the field shows its beginning, where a number's
    // sign and leading digits are.
    setCursorPosition(0);
    MarkUnreadable(false);
}

void CNumberEdit::Clear()
{
    clear();
    MarkUnreadable(false);
}

bool CNumberEdit::Read(const CNumberReader& reader, double& value)
{
    const std::string typed = text().toStdString();
    const bool reads = reader.Read(typed, value, Quantity);
    // When a read fails, the reader is also asked for a unit complaint; an empty one makes Problem
    // fall back to the generic wording.
    MarkUnreadable(!reads, reads ? QString() : QString::fromStdString(reader.UnitProblem(typed, Quantity)));
    return reads;
}

bool CNumberEdit::Read(const CNumberReader& reader, CVector3& value)
{
    const std::string typed = text().toStdString();
    const bool reads = reader.ReadVector(typed, value, Quantity);
    // The trailing true asks the reader for the vector form of the unit complaint.
    MarkUnreadable(!reads, reads ? QString() : QString::fromStdString(reader.UnitProblem(typed, Quantity, true)));
    return reads;
}

bool CNumberEdit::Check(const CNumberReader& reader)
{
    // These are scratch targets: Check wants only the frame and message side effects of Read, and
    // the parsed value is dropped.
    double number = 0.0;
    CVector3 vector;
    return Kind == EKind::Number ? Read(reader, number) : Read(reader, vector);
}

QString CNumberEdit::Problem() const
{
    if (!Unreadable)
        return QString();
    if (!UnitProblem.isEmpty())
        return QString("%1: %2").arg(Name, UnitProblem);
    return Kind == EKind::Number ? QString("%1 is not a number.").arg(Name)
                                 : QString("%1 is not three numbers x,y,z.").arg(Name);
}

void CNumberEdit::MarkUnreadable(bool unreadable, const QString& unitProblem)
{
    // An unchanged state returns early, so typing that keeps the text as readable or unreadable as
    // before does not reset the style sheet or the accessible description.
    if (unreadable == Unreadable && unitProblem == UnitProblem)
        return;
    // The style sheet changes only when readability flips; a new unit message alone updates just
    // the description.
    const bool reframe = unreadable != Unreadable;
    Unreadable = unreadable;
    UnitProblem = unitProblem;
    if (reframe)
        setStyleSheet(unreadable ? "QLineEdit { border: 2px solid #d40000; border-radius: 2px; padding: 1px; }"
                                 : QString());
    setAccessibleDescription(Problem());
}

QString CheckNumberFields(const CNumberReader& reader, const QList<CNumberEdit*>& fields)
{
    QStringList problems;
    for (CNumberEdit* field : fields)
        if (!field->Check(reader))
            problems << field->Problem();
    // Messages are joined by single spaces, as in "Mass is not a number. Radius is not a number.".
    // The loop checks every field even after a failure, so all bad fields get framed at once.
    return problems.join(' ');
}

QString CaptionWithUnit(const char* caption, EUnitSystem system, EQuantity quantity)
{
    const std::string unit = UnitName(system, quantity);
    // An empty unit name gives "Time Step:" with no parentheses.
    return unit.empty() ? QString("%1:").arg(caption) : QString("%1 (%2):").arg(caption, QString::fromStdString(unit));
}
