#pragma once
// The field contracts (Required{}, Min{}) of a component that was not read from a content file:
// one built in code by a test, a tool or another component. The content loader holds content
// to them; in checking builds the scene holds code to them too, just before the component's
// OnStart, so that a component need not check again what its Describe already states. Each
// broken contract is a Problem of the component.
namespace host {

class Component;

void CheckFieldContracts(Component& component);

}  // namespace host
