#pragma once

#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/levels/LevelData.h"

namespace shell {

/// Turns level assets into objects of the scene, for LevelManager.
class LevelGeneratorBase : public engine::Component {
public:
    virtual void Generate(engine::Ref<LevelDataBase> data) = 0;
    virtual void CleanUp() = 0;
};

/// The generator of the level assets of class T. A level's extensions last through CleanUp, until
/// the next level has been built.
template <class T>
class LevelGenerator : public LevelGeneratorBase {
public:
    /// Throws, with nothing done, for a level of another class.
    void Generate(engine::Ref<LevelDataBase> data) final {
        const engine::Ref<T> level = data.As<T>();
        if (!level) {
            throw std::invalid_argument("этот уровень имеет другой тип");
        }
        OnGenerated(*level);
        for (const LevelDataBase::AdditionData& previous : _datas) {
            engine::Required(previous.ExtensionData).Clear();
        }
        _datas = level->AdditionsData;
        for (const LevelDataBase::AdditionData& addition : _datas) {
            engine::Required(addition.ExtensionData).Apply();
        }
    }

    void CleanUp() final { OnCleanUp(); }

protected:
    virtual void OnGenerated(const T& data) = 0;
    virtual void OnCleanUp() = 0;

private:
    std::vector<LevelDataBase::AdditionData> _datas;
};

/// Builds nothing: only the level's extensions are applied.
class RunnerLevelGenerator : public LevelGenerator<RunnerLevelData> {
private:
    void OnGenerated(const RunnerLevelData& /*data*/) override {}
    void OnCleanUp() override {}
};

}  // namespace shell
