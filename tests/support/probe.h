/*
 * Records a component's hooks, in the order they are called, in a journal that several probes may
 * share, so that a test can compare the order across objects. Steps and frames leave no entry
 * there and only run the test's functions, if set.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace vorl {

using Journal = std::vector<std::string>;

/// Writes its life into a journal as "name:hook", and runs what a test hands it in steps and
/// frames.
class Probe : public Component {
public:
    // The journal is not owned and must outlive the probe, whose OnDestroy still writes to it.
    // With null, nothing is noted but the functions still run.
    explicit Probe(Journal* journal = nullptr) : journal_(journal) {}

    std::function<void()> onStep;
    std::function<void()> onFrame;
    std::function<void(Collider&)> onEnter;

private:
    void Note(const std::string& hook) {
        if (journal_) journal_->push_back(object().name() + ":" + hook);
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnStep() override {
        if (onStep) onStep();
    }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnContactEnter(Collider& other) override {
        // Noted before the test's function runs, so entries made by that function come after this
        // one. On an object "a" touched by "b" it reads "a:enter b".
        Note("enter " + other.object().name());
        if (onEnter) onEnter(other);
    }
    void OnContactExit(Collider& other) override { Note("exit " + other.object().name()); }

    Journal* journal_;
};

}  // namespace vorl
