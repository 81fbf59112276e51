#pragma once

#include "doc/Units.h"
#include "sim/Vector3.h"

#include <QLineEdit>
#include <QList>
#include <QString>

#include <optional>

class CNumberReader;

// A page's text field for a number, or for a vector of three numbers. It
// shows a value in the form that reads back as the very same double, reads
// its text with the number reader the page's owner gives, and is framed red
// while its text does not read. Its name is how messages refer to it. A field
// of a quantity also reads a value with a unit ("1 au"), converted to the
// scene's units.
class CNumberEdit : public QLineEdit
{
public:
    enum class EKind { Number, Vector };

    CNumberEdit(const char* objectName, const QString& fieldName, EKind kind, QWidget* parent = nullptr,
                std::optional<EQuantity> quantity = std::nullopt);

    const QString& FieldName() const { return Name; }

    // Shown values always read: the frame goes.
    void ShowNumber(const CNumberReader& reader, double value);
    void ShowVector(const CNumberReader& reader, const CVector3& value);
    void Clear();

    // False, the value untouched and the field framed, when the text does
    // not read.
    bool Read(const CNumberReader& reader, double& value);
    bool Read(const CNumberReader& reader, CVector3& value);
    // Frames the field or takes the frame away; true when its text reads.
    bool Check(const CNumberReader& reader);
    // What is wrong with the text, naming the field: "Mass is not a number.",
    // "Radius: \"kg\" is not a length."; empty while the text reads (as last
    // checked).
    QString Problem() const;

private:
    void Show(const QString& text);
    void MarkUnreadable(bool unreadable, const QString& unitProblem = QString());

    QString Name;
    EKind Kind;
    std::optional<EQuantity> Quantity;
    bool Unreadable = false;
    QString UnitProblem;
};

// Checks every field; the problems of those that do not read, one after
// another, or an empty text when all of them read.
QString CheckNumberFields(const CNumberReader& reader, const QList<CNumberEdit*>& fields);

// A field's caption with the scene's unit: "Time Step (s):", or "Time Step:"
// where the scene has no units.
QString CaptionWithUnit(const char* caption, EUnitSystem system, EQuantity quantity);
