#pragma once
// The designers' reference of component fields, docs/scene-fields.md: every component type a
// scene file can name, with each field's name, type, value when left out, and what the loader
// demands of it. It is written from the components' own Fields() and rules, so it cannot drift
// from the code; a test fails when the committed file is out of date.

#include <filesystem>
#include <string>

#include "platform/core/component_registry.h"

namespace ih {

std::string FieldReference(const ComponentRegistry& components);

// The reference of the game's component types; false with a message when the file cannot be
// written.
bool WriteFieldReference(const std::filesystem::path& file, std::string& error);

// The command that writes the committed file, for messages.
inline constexpr const char* kFieldReferenceCommand =
    "build/ironhall --write-field-reference docs/scene-fields.md";

}  // namespace ih
