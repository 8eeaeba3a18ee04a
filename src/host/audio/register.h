/*
 * Declares the call that puts the sound components into a registry.
 */
#pragma once

namespace host {

class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace host
