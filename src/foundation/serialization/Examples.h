#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/serialization/InterfaceReference.h"

namespace foundation {

// Samples to copy from, of interface references, polymorphic records and checks on loading. No
// feature uses them.

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

class InteractableAsset : public engine::Asset, public IInteractable {
public:
    void Interact() override;
};

class InteractableComponent : public engine::Component, public IInteractable {
public:
    void Interact() override;
};

/// Three ways to hold something by its interface. When created, it interacts with each.
class InterfaceReferenceExample : public engine::Component {
public:
    static void Describe(engine::Type<InterfaceReferenceExample>& type);

private:
    void OnCreate() override;

    engine::Ref<IInteractable> _required;
    InterfaceReference<IInteractable> _anything;
    InterfaceReference<IInteractable, engine::Asset> _assetOnly;
};

class ISampleCommand {
public:
    virtual ~ISampleCommand() = default;
    virtual void Execute() = 0;
};

struct LogCommand : engine::Record, ISampleCommand {
    static void Describe(engine::Type<LogCommand>& type);
    void Execute() override;

    std::string Message;
};

/// Copies a template to the origin.
struct InstantiateCommand : engine::Record, ISampleCommand {
    static void Describe(engine::Type<InstantiateCommand>& type);
    void Execute() override;

    engine::Ref<engine::Object> Template;
};

struct AddTypeMenuCommand : engine::Record, ISampleCommand {
    static void Describe(engine::Type<AddTypeMenuCommand>& type);
    void Execute() override;
};

struct StructCommand : engine::Record, ISampleCommand {
    void Execute() override;
};

/// Runs its commands on its first frame.
class CommandExample : public engine::Component {
public:
    struct NestedCommand : engine::Record, ISampleCommand {
        void Execute() override;
    };

    static void Describe(engine::Type<CommandExample>& type);

private:
    void OnStart() override;

    std::vector<std::shared_ptr<ISampleCommand>> _commands;
};

struct SampleShape : engine::Record {};

struct SampleCircle : SampleShape {
    static void Describe(engine::Type<SampleCircle>& type);

    float Radius = 0.0f;
};

struct SampleSquare : SampleShape {
    static void Describe(engine::Type<SampleSquare>& type);

    float Side = 0.0f;
};

/// A field whose class is picked from two.
class PickerExample : public engine::Component {
public:
    static void Describe(engine::Type<PickerExample>& type);

    std::shared_ptr<SampleShape> Shape;
};

/// How a tool tints a field whose class has, or has not, been picked.
class PickerPreferences : public engine::Asset {
public:
    static void Describe(engine::Type<PickerPreferences>& type);

    engine::Color ValidColor = engine::kGreen;
    engine::Color InvalidColor = engine::kRed;
};

/// Says in the log when its data is checked.
class ValidationExample : public engine::Component {
private:
    void OnLoaded() override;
};

}  // namespace foundation
