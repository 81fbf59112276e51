/*
 * Connects a document to a shown scene, loading the scene from it or storing the scene into it by
 * the update hint.
 */
#include "doc/HeadlessView.h"

CHeadlessView::CHeadlessView(CShownScene& scene) : Scene(scene)
{
    Document.SetObserver(this);
}

void CHeadlessView::OnUpdate(int hint)
{
    // Every other hint stores the start state and records into the document.
    if (hint == HintLoadIntoView) {
        Scene.CopyFromDocument(Document);
        Scene.CommitPlanets();
        Scene.RestoreStartState();
    } else {
        Scene.StoreToDocument(Document);
    }
}
