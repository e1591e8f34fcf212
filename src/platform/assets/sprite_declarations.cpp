// sprites.json and effects.json: what each sprite shows, and each particle effect's look.
#include "platform/assets/declaration_files.h"
#include "platform/assets/generated_art.h"

namespace ih::declarations {

namespace {

// ReadEffect's message spells this limit out as 64, so change both together.
constexpr int kMostParticles = 64;
constexpr std::string_view kPortraitLook = "portrait";

// A face and the portrait look go together: one without the other is an error. ReadSprite calls
// this last because it depends on sprite.look having been read.
bool ReadFace(DeclarationFields& fields, SpriteLook& sprite) {
  const nlohmann::json* face = fields.Child("face");
  if (sprite.look != kPortraitLook)
    return face ? fields.Fail("\"face\": only the \"portrait\" look draws one") : true;
  if (!face) return fields.Fail("the \"portrait\" look needs a \"face\"");
  if (!face->is_object()) return fields.Fail("\"face\": expected a record of skin, hair and shirt");
  DeclarationFields keys(*face, fields.Where() + " > face", fields.Errors());
  // Writes straight into the sprite, so a failure part way leaves some of the face filled in.
  PortraitFace& out = sprite.face;
  if (!keys.Color("skin", out.skin, true) || !keys.Color("hair", out.hair, true) ||
      !keys.Color("shirt", out.shirt, true) || !keys.Text("hairStyle", out.hairStyle) ||
      !keys.Flag("beard", out.beard))
    return false;
  // The style may be left out of the file, but the check still runs, so the default in
  // PortraitFace must be one of the listed names.
  if (!art::IsPortraitHairStyle(out.hairStyle))
    return keys.Fail("\"hairStyle\": no hair style \"" + out.hairStyle + "\"");
  return keys.Done();
}

bool ReadSprite(DeclarationFields& fields, SpriteLook& sprite) {
  if (!fields.Text("picture", sprite.picture) || !fields.Text("look", sprite.look) ||
      !fields.Color("color", sprite.color))
    return false;
  // Equal answers mean that both are set or neither is. With picture "flame" and no look the two
  // sides are false and true, so the sprite passes; with both left out they are true and true, and
  // it fails.
  if (sprite.picture.empty() == sprite.look.empty())
    return fields.Fail("needs either \"picture\" (painted) or \"look\" (drawn by the UI)");
  if (!sprite.picture.empty() && !art::IsPicture(sprite.picture))
    return fields.Fail("\"picture\": no picture \"" + sprite.picture + "\"");
  if (!sprite.look.empty() && !art::IsScreenLook(sprite.look))
    return fields.Fail("\"look\": no screen look \"" + sprite.look + "\"");
  // For a sprite with a picture the look is empty here, so ReadFace refuses any "face" given with
  // it.
  return ReadFace(fields, sprite);
}

// The effect being filled lives in the same catalogue that is searched; only the sprites are
// looked up, so the half-read effect is never seen.
bool ReadEffect(DeclarationFields& fields, const AssetCatalogue& catalogue, EffectLook& effect) {
  if (!fields.Text("sprite", effect.sprite, true) || !fields.Color("color", effect.color) ||
      !fields.Integer("count", effect.count) || !fields.Number("size", effect.size))
    return false;
  const SpriteLook* sprite = catalogue.FindSprite(effect.sprite);
  // Finding the sprite is not enough: one that has a look instead of a picture is drawn by the UI,
  // so it cannot serve for particles.
  if (!sprite || sprite->picture.empty())
    return fields.Fail("\"sprite\": no sprite \"" + effect.sprite + "\" with a picture in sprites.json");
  // 1 and 64 pass, 0 and 65 fail.
  if (effect.count < 1 || effect.count > kMostParticles) return fields.Fail("\"count\": expected 1 to 64");
  if (effect.size <= 0.0f) return fields.Fail("\"size\": expected above 0");
  return true;
}

}  // namespace

bool ReadSprites(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  return ForEachDeclaration(root, "sprites", "sprite", errors,
                            [&](const std::string& name, DeclarationFields& fields) {
                              return ReadSprite(fields, out.sprites[name]);
                            });
}

// Needs the sprites read first.
bool ReadEffects(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  return ForEachDeclaration(root, "effects", "effect", errors,
                            [&](const std::string& name, DeclarationFields& fields) {
                              // The same catalogue is passed twice, as the source of sprites and
                              // as the place for the result. If no sprites were read, every effect
                              // fails its lookup.
                              return ReadEffect(fields, out, out.effects[name]);
                            });
}

}  // namespace ih::declarations
