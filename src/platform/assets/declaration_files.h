#pragma once
// The readers of the declaration files in assets/, one per file; asset_loader.cpp runs them.
// Each reads `root` (the file's whole JSON) into the catalogue and records its first fault.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_catalogue.h"
#include "platform/assets/declaration_reader.h"

namespace ih::declarations {

bool ReadMaterials(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);
bool ReadMeshes(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);
bool ReadSounds(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);
bool ReadSprites(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);
bool ReadEffects(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);
bool ReadInput(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out);

// Runs `read` on every declaration of the section `section` ({"section": {"name": {...}}}),
// with "kind 'name'" as its place for messages. The file's other top-level keys must be in
// `otherKeys`.
using ReadOne = std::function<bool(const std::string& name, DeclarationFields& fields)>;
bool ForEachDeclaration(const nlohmann::json& root, const char* section, const char* kind,
                        DeclarationErrors& errors, const ReadOne& read,
                        std::initializer_list<const char*> otherKeys = {});

}  // namespace ih::declarations
