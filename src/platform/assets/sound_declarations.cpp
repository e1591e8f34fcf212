// sounds.json: how each clip is synthesised, and the clip a button press plays.
#include <algorithm>

#include "platform/assets/declaration_files.h"
#include "platform/assets/generated_art.h"

namespace ih::declarations {

namespace {

constexpr float kLongestClip = 10.0f;  // seconds; the game's sounds are short cues
// ReadTone's message repeats this figure, and ReadClip's message the one above, so change each
// pair together.
constexpr float kHighestFrequency = 20000.0f;

// Partials are optional, and an empty list passes too, unlike the layers of a clip.
bool ReadPartials(DeclarationFields& fields, SoundLayer& layer) {
  const nlohmann::json* list = fields.Child("partials");
  if (!list) return true;
  if (!list->is_array()) return fields.Fail("\"partials\": expected a list of {\"ratio\", \"gain\"}");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string where = fields.Where() + " > partials[" + std::to_string(i) + "]";
    if (!IsRecord((*list)[i], where, fields.Errors())) return false;
    DeclarationFields partial((*list)[i], where, fields.Errors());
    // The reference holds only until the next emplace_back, so it must not outlive this round of
    // the loop.
    SoundPartial& read = layer.partials.emplace_back();
    if (!partial.Number("ratio", read.ratio, true) || !partial.Number("gain", read.gain) || !partial.Done())
      return false;
    // Reported through the partial's own reader, so the message carries its index in the list.
    if (read.ratio <= 0.0f) return partial.Fail("\"ratio\": expected above 0");
  }
  return true;
}

bool ReadTone(DeclarationFields& fields, SoundLayer& layer) {
  if (!fields.Number("frequency", layer.frequency, true) || !fields.Number("sweep", layer.sweep) ||
      !fields.Number("sweepRate", layer.sweepRate) || !fields.Number("decayPerRatio", layer.decayPerRatio) ||
      !ReadPartials(fields, layer))
    return false;
  // Only an upward sweep raises the peak. 15000 Hz with a sweep of 6000 reaches 21000 and fails;
  // with a sweep of -6000 the max gives 0, the peak stays 15000 and the tone passes.
  if (layer.frequency <= 0.0f || layer.frequency + std::max(layer.sweep, 0.0f) > kHighestFrequency)
    return fields.Fail("\"frequency\": expected above 0 Hz and, with its sweep, at most 20000 Hz");
  if (layer.sweepRate < 0.0f || layer.decayPerRatio < 0.0f)
    return fields.Fail("\"sweepRate\" and \"decayPerRatio\": expected 0 or more");
  return true;
}

bool ReadNoise(DeclarationFields& fields, SoundLayer& layer) {
  if (!fields.Flag("highPass", layer.highPass) || !fields.Number("smoothing", layer.smoothing)) return false;
  // 1 is allowed but 0 is not. The default in SoundLayer goes through this check as well when the
  // key is left out.
  if (layer.smoothing <= 0.0f || layer.smoothing > 1.0f)
    return fields.Fail("\"smoothing\": expected above 0, at most 1");
  return true;
}

// Takes the clip's length so that the start can be checked against it. The fields read here are
// common to both kinds; the rest is left to ReadTone or ReadNoise.
bool ReadLayer(DeclarationFields& fields, float length, SoundLayer& layer) {
  if (!fields.Text("kind", layer.kind, true) || !fields.Number("gain", layer.gain) ||
      !fields.Number("start", layer.start) || !fields.Number("attack", layer.attack) ||
      !fields.Number("decay", layer.decay) || !fields.Number("release", layer.release))
    return false;
  // This check lets the choice at the end treat whatever is not "tone" as noise. A kind added to
  // the list in generated_art.cpp needs its own branch there, or it would be read with the keys of
  // noise.
  if (!art::IsSoundLayer(layer.kind)) return fields.Fail("\"kind\": no sound layer \"" + layer.kind + "\"");
  // A layer may not start at the very end: in a clip of 2 s, 1.9 passes and 2 fails. The attack,
  // decay and release are not compared with the length.
  if (layer.start < 0.0f || layer.start >= length) return fields.Fail("\"start\": expected within the clip");
  if (layer.attack < 0.0f || layer.decay < 0.0f || layer.release < 0.0f)
    return fields.Fail("\"attack\", \"decay\" and \"release\": expected 0 or more");
  // Only the keys of the layer's own kind are read, so a tone's key on a noise layer is
  // reported as unknown rather than silently doing nothing.
  return layer.kind == "tone" ? ReadTone(fields, layer) : ReadNoise(fields, layer);
}

bool ReadClip(DeclarationFields& fields, SoundClip& clip) {
  // The length has to be read and checked before the layers, since ReadLayer measures each start
  // against it.
  if (!fields.Number("length", clip.length, true)) return false;
  if (clip.length <= 0.0f || clip.length > kLongestClip)
    return fields.Fail("\"length\": expected above 0, at most 10 s");
  const nlohmann::json* layers = fields.Child("layers");
  // A missing list, a value of another type and an empty list all get the same message, so a clip
  // that reads successfully has at least one layer.
  if (!layers || !layers->is_array() || layers->empty())
    return fields.Fail("\"layers\": expected a list of layers");
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const std::string where = fields.Where() + " > layers[" + std::to_string(i) + "]";
    if (!IsRecord((*layers)[i], where, fields.Errors())) return false;
    DeclarationFields layer((*layers)[i], where, fields.Errors());
    if (!ReadLayer(layer, clip.length, clip.layers.emplace_back()) || !layer.Done()) return false;
  }
  return true;
}

}  // namespace

bool ReadSounds(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  const bool read = ForEachDeclaration(
      root, "sounds", "sound", errors,
      [&](const std::string& name, DeclarationFields& fields) { return ReadClip(fields, out.sounds[name]); },
      {"buttonPress"});
  // The button's sound is looked up among the sounds just read, so there is no point going on if
  // they failed.
  if (!read) return false;
  // The key is optional. The test must also come before root["buttonPress"], because the const
  // operator[] of nlohmann::json has undefined behaviour for a missing key.
  if (!root.contains("buttonPress")) return true;
  const nlohmann::json& press = root["buttonPress"];
  if (!press.is_string()) return errors.Fail("buttonPress", "expected the name of a sound");
  // Stored before it is looked up, so after a failure the catalogue still holds the unknown name.
  out.buttonPressSound = press.get<std::string>();
  if (!out.FindSound(out.buttonPressSound))
    return errors.Fail("buttonPress", "no sound \"" + out.buttonPressSound + "\" is declared");
  return true;
}

}  // namespace ih::declarations
