#pragma once

#include "engine/scene/Component.h"

namespace game {

class TutorialRunner : public engine::Component {
public:
    static void Describe(engine::Type<TutorialRunner>& type);

    virtual void RunTutorial() = 0;
};

/// Begins the guided tutorial on its first frame on a tutorial level, even for a second time.
class AutorunTutorial : public TutorialRunner {
public:
    struct TutorialCondition {
        bool IsMet() const;
    };

    void RunTutorial() override;

private:
    void OnStart() override { RunTutorial(); }

    TutorialCondition _condition;
};

}  // namespace game
