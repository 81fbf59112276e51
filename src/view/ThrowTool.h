#pragma once

#include "render/geometry/ViewProjection.h"
#include "render/gl/ThrowPreview.h"
#include "run/PathPredictor.h"
#include "sim/Material.h"
#include "sim/PlanetThrow.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <optional>

class CNumberReader;
class COrbivistaView;

// What the next thrown planet is like; the tool's panel edits it.
struct CThrowPlanet {
    double Mass = 1.0;
    double Radius = 0.1;
    CMaterial Color;
};

// The "Throw Planet" tool of the view: a press places a new planet in the
// plane through the camera's target facing the camera, the drag gives it its
// velocity (a drag of ReferenceDragPixels across the line to the planet it
// would orbit makes a circle) while the path it will follow is predicted on
// a thread of its own and drawn ahead of it, and the release adds it to the
// start state as one undoable change. Esc or the right button cancels.
// Planets are thrown only at the start state, as they are edited.
class CThrowTool : public QObject
{
    Q_OBJECT

public:
    static constexpr double ReferenceDragPixels = 100.0;

    explicit CThrowTool(COrbivistaView& view);

    bool IsActive() const { return Active; }
    void SetActive(bool active);
    bool IsThrowing() const { return Throwing; }

    CThrowPlanet NextPlanet;
    // Small, and of a colour no planet of the scene has.
    void ChooseDefaults();

    // Why no planet can be thrown now; empty when one can.
    QString Obstacle() const;
    // The panel's line: how to throw, or why not now.
    QString Hint() const;
    // How the panel shows and reads numbers: in the scene's units.
    const CNumberReader& Numbers();

    // The view's mouse events while the tool is active, in the view's
    // pixels; true when the tool took the event.
    bool Press(const QPointF& point, Qt::MouseButton button);
    bool Move(const QPointF& point);
    bool Release(const QPointF& point, Qt::MouseButton button);
    void Cancel();

    // What the frame draws over the scene while a throw is aimed, with the
    // newest predicted path; null otherwise.
    const CThrowPreview* Preview();
    // The velocity the planet would be thrown with now.
    CVector3 AimedVelocity() const { return Aimed.Planet.Velocity; }

signals:
    void ActiveChanged(bool active);
    // Whether a planet can be thrown now may have changed.
    void StateChanged();
    // NextPlanet changed.
    void PlanetChanged();

private:
    void Aim(const QPointF& point);
    void PredictPath();
    void Throw();

    COrbivistaView& View;
    CPathPredictor Predictor;
    bool Active = false;
    bool Throwing = false;
    // Fixed at the press: the camera of the drag, where the planet starts
    // (drawing units), what a drag means there.
    std::optional<CViewProjection> Projection;
    CVector3 Start;
    CThrowFrame Frame;
    double ReferenceLength = 0.0;
    CThrowPreview Aimed;
};
