/*
 * Small samples of fields that hold references to interfaces and of records picked by class. The
 * Describe methods register fields under their names and attach the annotations for authoring
 * tools. At run time the components call through the interfaces, and the results show up as log
 * lines or a new instance.
 */
#include "foundation/serialization/Examples.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "foundation/serialization/Attributes.h"

namespace foundation {

using engine::Log;

void InteractableAsset::Interact() {
    Log::Info("Interacted with asset: {}", Name());
}

void InteractableComponent::Interact() {
    Log::Info("Interacted with component: {}", Name());
}

void InterfaceReferenceExample::Describe(engine::Type<InterfaceReferenceExample>& type) {
    type.Field("_required", &InterfaceReferenceExample::_required)
        .Add(RequireInterfaceAttribute{typeid(IInteractable)});
    type.Field("_anything", &InterfaceReferenceExample::_anything);
    type.Field("_assetOnly", &InterfaceReferenceExample::_assetOnly);
}

void InterfaceReferenceExample::OnCreate() {
    // The first reference is used directly, while the other two are unwrapped with Value() before
    // the call.
    _required->Interact();
    _anything.Value()->Interact();
    _assetOnly.Value()->Interact();
}

void LogCommand::Describe(engine::Type<LogCommand>& type) {
    type.Field("Message", &LogCommand::Message);
}

void LogCommand::Execute() {
    // The message is passed as an argument, not as the format, so braces inside it are printed as
    // they stand.
    Log::Info("{}", Message);
}

void InstantiateCommand::Describe(engine::Type<InstantiateCommand>& type) {
    type.Field("Template", &InstantiateCommand::Template);
}

void InstantiateCommand::Execute() {
    // The instance is placed at the origin without rotation, wherever the component that runs the
    // command stands.
    engine::Instantiate(Template, engine::kZero, engine::kNoRotation);
}

void AddTypeMenuCommand::Describe(engine::Type<AddTypeMenuCommand>& type) {
    // The path splits into "Samples" and "Menu Command"; the second piece is the name without its
    // path.
    type.Annotate(AddTypeMenuAttribute{"Samples/Menu Command"});
}

void AddTypeMenuCommand::Execute() {
    Log::Info("Execute AddTypeMenuCommand");
}

void StructCommand::Execute() {
    Log::Info("Execute StructCommand");
}

void CommandExample::NestedCommand::Execute() {
    Log::Info("Execute NestedCommand");
}

void CommandExample::Describe(engine::Type<CommandExample>& type) {
    // The entries are pointers to the command interface, so one list can mix different command
    // classes.
    type.Field("_commands", &CommandExample::_commands).Add(SubclassSelectorAttribute());
}

void CommandExample::OnStart() {
    // Commands run in list order, and each entry passes through Required before it is executed.
    for (const std::shared_ptr<ISampleCommand>& command : _commands) {
        engine::Required(command).Execute();
    }
}

void SampleCircle::Describe(engine::Type<SampleCircle>& type) {
    // The annotation gives the menu a shorter name than the class has.
    type.Annotate(CustomPolymorphicName{"Circle"});
    type.Field("Radius", &SampleCircle::Radius);
}

void SampleSquare::Describe(engine::Type<SampleSquare>& type) {
    type.Annotate(CustomPolymorphicName{"Square"});
    type.Field("Side", &SampleSquare::Side);
}

void PickerExample::Describe(engine::Type<PickerExample>& type) {
    // The same selector as on the command list, here on the Shape field.
    type.Field("Shape", &PickerExample::Shape).Add(SubclassSelectorAttribute());
}

void PickerPreferences::Describe(engine::Type<PickerPreferences>& type) {
    type.Field("ValidColor", &PickerPreferences::ValidColor);
    type.Field("InvalidColor", &PickerPreferences::InvalidColor);
}

void ValidationExample::OnLoaded() {
    Log::Info("{} is validated!", Name());
}

}  // namespace foundation
