#pragma once
// Settings keys, object tags and Identifier names are named once, in the key headers
// (src/<subsystem>/*_keys.h, namespaces ih::keys, ih::tags and ih::names). These rules find a
// key or a tag defined twice or written out anywhere else:
//   - in the key headers: a text that one of those namespaces defines again, in another header
//     or the same one, under another name or as another kind (a tag with a key's text);
//   - anywhere in src/: a settings-store call (GetInt, SetInt, GetFloat, SetFloat, GetString,
//     SetString, HasKey) whose key argument holds a string literal;
//   - in the game's code (subsystems and scenes): a string literal with the text of a key, or
//     the word of an indexed key, or of a tag or an object name, however it is used (a constant
//     of its own, a key built with +). A field's name in Fields() and a component's kTypeName
//     may share such a text and are not keys;
//   - in the game's code: a tag compared with, or given as, a string literal.
// The app's script commands take keys and tags from scripts, never from literals, so they pass.

#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

std::vector<Finding> FindKeyLiterals(const std::vector<SourceFile>& files);

}  // namespace ih::source_rules
