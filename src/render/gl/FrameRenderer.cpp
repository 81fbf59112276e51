/*
 * Draws one frame into the current GL context and reports the context's format warnings.
 * RenderScene sets the perspective projection, clears the buffers, sets the shared GL state and
 * applies the camera. It then draws the environment, the planets and any throw preview with depth
 * testing, and switches to a window-pixel projection for names and status. A CFrameGuard makes a
 * nested call return at once, and the render cache ends its frame only after the GL has finished.
 */
#include "render/gl/FrameRenderer.h"

#include "doc/ErrorLog.h"
#include "render/geometry/ContextFormat.h"
#include "render/geometry/PixelSize.h"
#include "render/geometry/Projection.h"
#include "render/geometry/ViewProjection.h"
#include "render/gl/ApplyCamera.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameGuard.h"
#include "render/gl/PlanetPass.h"
#include "render/gl/ThrowPreview.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr GLfloat FullAmbientLight[] = {1.0f, 1.0f, 1.0f, 1.0f};

// An empty client area (a minimised window) leaves the previous viewport and
// projection in force.
void SetupProjection(int width, int height, float fieldOfView, const CVector3& cameraOffset)
{
    const std::optional<CProjection> projection = ComputeProjection(width, height, fieldOfView, cameraOffset);
    if (!projection)
        return;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(projection->FieldOfViewY, projection->Aspect, projection->NearPlane, projection->FarPlane);
    glMatrixMode(GL_MODELVIEW);
}

void ClearBackground(bool reverseBackground)
{
    // White for a reversed background, black otherwise; depth is cleared as well so that the last
    // frame's depth cannot hide this one.
    const GLclampf level = reverseBackground ? 1.0f : 0.0f;
    glClearColor(level, level, level, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Window pixels as units, origin at the lower left corner.
void SetupOverlayProjection(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Units are window pixels, so a point (10, 20) lands 10 pixels right of and 20 pixels above
    // the lower left corner; the model-view is reset so the camera no longer applies.
    gluOrtho2D(0.0, width, 0.0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

// The state every renderer of the frame relies on. Anything drawn without
// lights of its own shows its material's ambient colour at full strength.
void SetFrameState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LIGHTING);
    // Specular highlights are computed toward the eye's actual position rather than along the view
    // axis.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, FullAmbientLight);
}

void RenderScene(CFrameInputs& frame)
{
    const CFrameGuard guard;
    if (!guard.Acquired())
        return;
    CLiveScene& scene = frame.Scene;
    CCameraState& camera = frame.Camera;

    SetupProjection(frame.Width, frame.Height, scene.FunSettings.FieldOfView, camera.CameraOffset);
    ClearBackground(scene.EnvironmentSettings.ReverseBackground);
    SetFrameState();

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyCamera(camera, scene.ViewSettings, scene.Planets, scene.DrawingSettings);

    const double pixelRatio = UsablePixelRatio(frame.PixelRatio);
    // The eye and the pixel ratio must be set before DrawEnvironment, because the axes are lit
    // from the eye.
    if (frame.Environment) {
        frame.Environment->EyePosition = camera.EyePoint;
        frame.Environment->SetPixelRatio(pixelRatio);
        frame.Environment->DrawEnvironment(frame.Cache);
    }

    DrawPlanets(scene.Planets, scene.DrawingSettings, scene.ViewSettings, camera.EyePoint, frame.Cache, pixelRatio);
    if (frame.Throw)
        DrawThrowPreview(*frame.Throw, scene.Planets, scene.DrawingSettings, camera.EyePoint, frame.Cache, pixelRatio);

    // From here on the overlay's window-pixel projection holds; names are drawn only when a view
    // projection can be built for this client area.
    SetupOverlayProjection(frame.Width, frame.Height);
    if (frame.Environment && scene.DrawingSettings.ShowNames)
        if (const auto view = CViewProjection::Make({camera.EyePoint, camera.LookAtPoint},
                                                    scene.FunSettings.FieldOfView, frame.Width, frame.Height))
            frame.Environment->DrawPlanetNames(scene.Planets, scene.DrawingSettings, scene.ViewSettings, *view);
    if (frame.Environment)
        frame.Environment->DrawStatus(frame.Width, frame.Height);

    // Blocks until every GL command is done, and only then does the cache end the frame.
    glFinish();
    frame.Cache.EndFrame();
}

void ReportContextFormat(int depthBits, bool softwareRenderer)
{
    for (const std::string& warning : ContextFormatWarnings(depthBits, softwareRenderer))
        AppendToErrorLog(warning);
}
