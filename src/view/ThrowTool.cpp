/*
 * Lets the user place a new planet with the left button and set its velocity by dragging, with a
 * predicted path shown while the drag lasts. Press fixes the start on the camera's target plane
 * and takes the frame from ThrowFrameAt. Each Move re-aims and hands a new request to the
 * predictor's thread, and Release adds the planet to the view's scene. Preview, called while
 * painting, takes in each finished path. Obstacle blocks a throw while the animation runs or the
 * scene has left its start.
 */
#include "view/ThrowTool.h"

#include "render/geometry/CameraPose.h"
#include "view/OrbivistaView.h"

#include <QMetaObject>

#include <string>

namespace {

// Each thrown planet gets a name of its own: the first free "Thrown n".
std::string ThrownName(const CPlanetArray& planets)
{
    // Counts up from 1 until a name matches no planet, so with "Thrown 1" and "Thrown 3" present
    // the next is "Thrown 2".
    for (int n = 1;; ++n) {
        const std::string name = "Thrown " + std::to_string(n);
        bool taken = false;
        for (const CPlanet& planet : planets)
            taken = taken || planet.Name == name;
        if (!taken)
            return name;
    }
}

// The scene as the prediction needs it: each planet where it stands, without
// its trail.
CPlanetArray WithoutTrails(const CPlanetArray& planets)
{
    CPlanetArray copy;
    for (const CPlanet& planet : planets) {
        CPlanet bare = planet;
        bare.PositionHistory.RemoveAll();
        // SetPosition runs after RemoveAll, so the copy still holds the planet's current position.
        bare.SetPosition(planet.GetPosition());
        copy.Add(bare);
    }
    return copy;
}

} // namespace

CThrowTool::CThrowTool(COrbivistaView& view)
    : QObject(&view), View(view), Predictor([this] {
          // On the prediction thread: the view repaints on its own.
          QMetaObject::invokeMethod(&View, [this] { View.update(); }, Qt::QueuedConnection);
      })
{
    // Whether a planet can be thrown follows the animation and the start state.
    connect(&View, &COrbivistaView::AnimationToggled, this, &CThrowTool::StateChanged);
    connect(&View, &COrbivistaView::StartStateChanged, this, &CThrowTool::StateChanged);
    // Ticked as well, since the hint comes from Obstacle, which reads IsAnimating and IsAtStart.
    connect(&View, &COrbivistaView::Ticked, this, &CThrowTool::StateChanged);
}

void CThrowTool::SetActive(bool active)
{
    if (active == Active)
        return;
    // A drag in progress is dropped before switching. Turning the tool on picks a fresh mass,
    // radius and colour from the start planets.
    Cancel();
    Active = active;
    if (Active)
        ChooseDefaults();
    emit ActiveChanged(Active);
    emit StateChanged();
}

void CThrowTool::ChooseDefaults()
{
    const CShownScene& scene = View.Scene;
    const double scale = scene.DrawingSettings.GetDistanceScale();
    // Without planets to compare with, one drawn as large as a uniform planet.
    const double fallbackRadius = IsNearZero(scale) ? 0.1 : 0.1 / scale;
    NextPlanet.Mass = DefaultThrowMass(scene.StartPlanets);
    NextPlanet.Radius = DefaultThrowRadius(scene.StartPlanets, fallbackRadius);
    NextPlanet.Color = UnusedPlanetColor(scene.StartPlanets);
    emit PlanetChanged();
}

QString CThrowTool::Obstacle() const
{
    if (View.IsAnimating())
        return "The scene is running: stop it (A) and reset it (R) to throw a planet.";
    if (!View.IsAtStart())
        return "The scene has run on from its start: Reset (R) to throw a planet.";
    return QString();
}

const CNumberReader& CThrowTool::Numbers()
{
    return View.NumberReader();
}

QString CThrowTool::Hint() const
{
    const QString obstacle = Obstacle();
    if (!obstacle.isEmpty())
        return obstacle;
    if (!Throwing)
        return "Press where the planet starts, drag to give it its speed, release to throw it; Esc cancels.";
    // The negated test also catches NaN, so no ratio is divided out of an unusable reference.
    if (!(Frame.ReferenceSpeed > 0.0))
        return "Release to throw the planet, Esc cancels.";
    // How the aim compares with a circular orbit, which a drag of the
    // reference length across the line to the central planet gives.
    const double ratio = (Aimed.Planet.Velocity - Frame.CentralVelocity).Length() / Frame.ReferenceSpeed;
    const QString speed = QString::number(ratio, 'f', 2);
    if (!Frame.Central)
        return QString("Speed %1 (of a drag of %2 pixels); release to throw, Esc cancels.")
            .arg(speed)
            .arg(ReferenceDragPixels);
    const QString central = QString::fromStdString(View.Scene.Planets[*Frame.Central].Name);
    return QString("Speed %1 times that of a circular orbit around %2; release to throw, Esc cancels.")
        .arg(speed, central);
}

bool CThrowTool::Press(const QPointF& point, Qt::MouseButton button)
{
    if (!Active)
        return false;
    // The right button cancels a drag; otherwise any button other than the left one goes on to the
    // camera.
    if (button == Qt::RightButton && Throwing) {
        Cancel();
        return true;
    }
    if (button != Qt::LeftButton)
        return false;
    Projection = View.CurrentViewProjection();
    // A blocked press is still consumed so the camera does not turn, and StateChanged lets the
    // hint show the reason.
    if (!Obstacle().isEmpty() || !Projection) {
        emit StateChanged();
        return true;
    }
    const double scale = View.Scene.DrawingSettings.GetDistanceScale();
    // A zero scale would divide by zero below, so the press is swallowed and no drag begins.
    if (IsNearZero(scale))
        return true;
    Start = Projection->OnTargetPlane(point.x(), point.y());
    const CVector3 position = (1.0 / scale) * Start;
    // Converts ReferenceDragPixels into scene length at the target depth: 100 pixels at 50 pixels
    // per drawn unit and a scale of 0.5 give 4 scene units.
    ReferenceLength = ReferenceDragPixels / Projection->PixelsPerUnit(Projection->TargetDepth()) / scale;
    Frame = ThrowFrameAt(View.Scene.Planets, View.Scene.SimulationSettings, position, ReferenceLength);

    // Reset so that no path or drag end from an earlier throw carries over.
    Aimed = CThrowPreview();
    Aimed.Planet.Name = ThrownName(View.Scene.Planets);
    Aimed.Planet.Mass = NextPlanet.Mass;
    Aimed.Planet.Radius = NextPlanet.Radius;
    Aimed.Planet.Color = NextPlanet.Color;
    Aimed.Planet.SetPosition(position);
    Throwing = true;
    // The first Aim uses the press point itself, a drag of zero length.
    Aim(point);
    return true;
}

bool CThrowTool::Move(const QPointF& point)
{
    // With no drag going on, moves are still swallowed while the tool is active, so the left
    // button never drags the camera.
    if (!Throwing)
        return Active;
    Aim(point);
    return true;
}

bool CThrowTool::Release(const QPointF& point, Qt::MouseButton button)
{
    if (!Active)
        return false;
    if (button == Qt::LeftButton && Throwing) {
        Aim(point);
        Throw();
    }
    // A left release is always consumed while the tool is active, matching the press; other
    // buttons are consumed only during a drag.
    return button == Qt::LeftButton || Throwing;
}

void CThrowTool::Cancel()
{
    if (!Throwing)
        return;
    Throwing = false;
    // Stopping the predictor keeps a late path from arriving, and update repaints without the
    // preview, since Preview now returns null.
    Predictor.Cancel();
    View.update();
    emit StateChanged();
}

void CThrowTool::Aim(const QPointF& point)
{
    const double scale = View.Scene.DrawingSettings.GetDistanceScale();
    const CVector3 end = Projection->OnTargetPlane(point.x(), point.y());
    // Relies on Press having set Projection and checked the scale. Dividing by scale turns the
    // drawn drag into scene units before ThrowVelocity.
    Aimed.DragEnd = (1.0 / scale) * end;
    Aimed.Planet.Velocity = ThrowVelocity(Frame, (1.0 / scale) * (end - Start), ReferenceLength);
    // The old path is cleared so the preview never shows the previous aim's path while the new one
    // is computed.
    Aimed.Path.clear();
    PredictPath();
    View.update();
    emit StateChanged();
}

void CThrowTool::PredictPath()
{
    const CShownScene& scene = View.Scene;
    CPathRequest request;
    request.Simulation = scene.SimulationSettings;
    request.Drawing = scene.DrawingSettings;
    request.Planets = WithoutTrails(scene.Planets);
    request.Planets.Add(Aimed.Planet);
    // The aimed planet is appended last, so its index is the size minus one.
    request.Tracked = request.Planets.GetSize() - 1;
    // As the camera will show it when it follows a planet.
    request.Frame = FollowedPlanet(scene.ViewSettings, scene.Planets.GetSize());
    const double span = PredictionSpan(scene.Planets, scene.SimulationSettings, Aimed.Planet, Frame);
    request.Steps = PredictionSteps(span, scene.SimulationSettings.Timestep, request.Planets.GetSize());
    Predictor.Predict(std::move(request));
}

const CThrowPreview* CThrowTool::Preview()
{
    if (!Throwing)
        return nullptr;
    // When TakePath returns nothing, the path already in Aimed is kept.
    if (std::optional<CPredictedPath> path = Predictor.TakePath())
        Aimed.Path = std::move(path->Points);
    return &Aimed;
}

void CThrowTool::Throw()
{
    Throwing = false;
    Predictor.Cancel();
    // Adding the planet ends the drag, and mass and radius carry over to the next throw; only the
    // colour is chosen again.
    CPlanet planet = Aimed.Planet;
    View.AddThrownPlanet(planet);
    // The next one in another colour.
    NextPlanet.Color = UnusedPlanetColor(View.Scene.StartPlanets);
    emit PlanetChanged();
}
