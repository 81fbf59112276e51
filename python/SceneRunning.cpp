#include "Bindings.h"

namespace py = pybind11;

namespace {

// Runs the steps without the GIL, so other Python threads go on meanwhile;
// between two steps it takes the GIL back briefly to let Ctrl+C through,
// which stops the run there with KeyboardInterrupt. A step that leaves a
// number infinite or NaN stops the run with FloatingPointError.
void RunSteps(CScriptScene& scene, std::int64_t count)
{
    bool interrupted = false;
    {
        py::gil_scoped_release released;
        scene.Step(count, [&] {
            py::gil_scoped_acquire held;
            interrupted = PyErr_CheckSignals() != 0;
            return !interrupted;
        });
    }
    if (interrupted)
        throw py::error_already_set();
    const std::string reason = scene.NonFiniteReason();
    if (!reason.empty()) {
        PyErr_SetString(PyExc_FloatingPointError, reason.c_str());
        throw py::error_already_set();
    }
}

} // namespace

void BindRunning(SceneClass& scene)
{
    scene.def(
        "step",
        [](CScriptScene& self, std::int64_t n) {
            if (n < 0)
                throw py::value_error("n must be zero or more");
            RunSteps(self, n);
        },
        py::arg("n") = 1,
        "Runs n steps of the scene's time step, as orbivista-sim does (no reset at the step limit). Ctrl+C "
        "stops between two steps, leaving the scene after the last whole step. A step that leaves a number "
        "infinite or NaN stops the run with FloatingPointError; reset() or an edit clears it.");
    scene.def(
        "integrate", [](CScriptScene& self, double t) { RunSteps(self, self.StepsUntil(t)); }, py::arg("t"),
        "Steps until the time reaches t: ceil((t - time) / timestep) steps. Raises ValueError for a time step "
        "that is not positive or a t behind the current time.");
    scene.def("reset", &CScriptScene::Reset, "Back to the start state, at step 0 and time 0.");
    scene.def("commit", &CScriptScene::Commit, "Makes the current planets the start state that reset() and save() use.");
    scene.def_property_readonly(
        "time", [](const CScriptScene& s) { return s.Live().ElapsedTime; }, "Simulated time since the start state.");
    scene.def_property_readonly(
        "steps", [](const CScriptScene& s) { return s.Live().StepCount; }, "Steps since the start state.");
    scene.def_property(
        "threads", &CScriptScene::Threads,
        [](CScriptScene& self, unsigned count) {
            if (count < 1)
                throw py::value_error("threads must be 1 or more");
            self.SetThreads(count);
        },
        "Threads that share a step; the results are the same doubles for any number.");
}
