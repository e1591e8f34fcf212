#pragma once
// What a component demands of its scene data, beyond the field's type. A component states a
// rule right after visiting the field it is about:
//
//   v.Visit("Speed", Speed);
//   v.Rule(rules::Above(0.0f));
//
// The scene loader checks every rule once all references are bound; a broken rule stops the
// load with a message naming the file, the object and the field. Visitors that only fill,
// copy or print fields ignore rules.
//
// References, and every element of a list of references, are required unless the component
// declares them optional, with the behaviour that needs them as the reason:
//
//   v.Visit("Camer", Camer);
//   v.Rule(rules::Optional("the billboard view, which no scene has yet"));

namespace ih {

struct FieldRule {
  enum class Kind {
    Optional,  // a reference (or a list's references) may be left empty
    NotEmpty,  // a list holds at least one element; a text at least one character
    Above,     // a number is greater than `low`
    AtLeast,   // a number is `low` or more
    Between,   // a number lies in [low, high]
  };
  Kind kind = Kind::Optional;
  float low = 0.0f;
  float high = 0.0f;
  const char* why = "";  // for Optional: which behaviour needs the reference
};

namespace rules {
inline FieldRule Optional(const char* why) {
  return {FieldRule::Kind::Optional, 0.0f, 0.0f, why};
}
inline FieldRule NotEmpty() {
  return {FieldRule::Kind::NotEmpty, 0.0f, 0.0f, ""};
}
inline FieldRule Above(float low) {
  return {FieldRule::Kind::Above, low, 0.0f, ""};
}
inline FieldRule AtLeast(float low) {
  return {FieldRule::Kind::AtLeast, low, 0.0f, ""};
}
inline FieldRule Between(float low, float high) {
  return {FieldRule::Kind::Between, low, high, ""};
}
}  // namespace rules

}  // namespace ih
