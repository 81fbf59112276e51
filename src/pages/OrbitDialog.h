#pragma once

#include "sim/KeplerOrbit.h"
#include "sim/Planet.h"

#include <QDialog>

#include <cstddef>
#include <vector>

class CNumberEdit;
class CNumberReader;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// "Orbit...": puts a planet on an orbit about another, given by its
// elements: the planet it orbits, the semi-major axis or the periapsis
// distance, the eccentricity, and in degrees the inclination, the longitude
// of the ascending node, the argument of periapsis and the true anomaly;
// and whether the central planet takes the recoil that keeps the pair's
// momentum. It opens with the orbit the planet is on. OK keeps the dialog
// open, saying why, while a field does not read or the elements stand for
// no orbit.
class COrbitDialog : public QDialog
{
    Q_OBJECT

public:
    COrbitDialog(const CPlanetArray& planets, std::size_t orbiting, double g, double exponent,
                 const CNumberReader& reader, QWidget* parent = nullptr);

    // The choice, once accepted.
    std::size_t Central() const;
    const CKeplerElements& Elements() const { return Chosen; }
    bool Recoil() const;

    // What OK does: accepts when the fields give an orbit.
    void TryAccept();

private:
    void CreateControls(double exponent);
    // The elements of the planet's orbit about the chosen centre, or plain
    // ones (a circle at its distance) where it has none.
    void ShowCurrentOrbit();
    void ShowMessage(const QString& text);
    QString ProblemOf(const CKeplerElements& elements) const;

    const CPlanetArray& Planets;
    std::size_t Orbiting;
    double G;
    const CNumberReader& Reader;
    std::vector<std::size_t> Centres; // planet index of each entry of the centre list
    CKeplerElements Chosen;

    QComboBox* CentreList = nullptr;
    QRadioButton* SemiMajorAxisRadio = nullptr;
    QRadioButton* PeriapsisRadio = nullptr;
    CNumberEdit* DistanceEdit = nullptr;
    CNumberEdit* EccentricityEdit = nullptr;
    CNumberEdit* InclinationEdit = nullptr;
    CNumberEdit* NodeEdit = nullptr;
    CNumberEdit* PeriapsisArgumentEdit = nullptr;
    CNumberEdit* AnomalyEdit = nullptr;
    QCheckBox* RecoilCheck = nullptr;
    QLabel* MessageLabel = nullptr;
};
