/*
 * Paints a product or machine picture chosen by name. PaintProductImage finds the name in a fixed
 * table and calls the paint function beside it, which sizes the image through Start and then lays
 * shapes over one another with PaintShape. The order of those calls is the stacking order, so a
 * later shape covers or tints an earlier one. Positions and sizes are fractions of the image with
 * y up, which keeps the drawings independent of kSize.
 */
#include "desktop/render/textures/product_images.h"

#include <algorithm>
#include <array>

#include "desktop/render/textures/shape_canvas.h"

namespace ih::desktop {

namespace {

constexpr int kSize = 128;
// Light enough that the tint shows through; the lid and the label band darker and lighter.
constexpr glm::vec4 kBody{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kLid{0.55f, 0.55f, 0.58f, 1.0f};
// The painters take only its rgb and give their own alpha, 0.55 or 0.6, so the body shows through
// the label.
constexpr glm::vec4 kLabel{0.98f, 0.98f, 0.96f, 1.0f};
constexpr glm::vec4 kMark{0.35f, 0.35f, 0.38f, 1.0f};

// Has to run before the first PaintShape, which loops over the image's current size and blends
// with the pixels already there.
void Start(TextureImage& image) {
  image.Resize(kSize, kSize);
  image.translucent = true;
}

// A container of this half-width and height standing on the picture's foot, with its lid, a
// label band and a little mark on the label.
void Container(TextureImage& image, float halfWidth, float top, float lidHeight) {
  Start(image);
  const float foot = 0.1f;
  // Box takes a centre and half extents, so foot and top are turned into those. For the tub, 0.1
  // and 0.72 give a centre of 0.41 and a half height of 0.31.
  const float middle = (foot + top) * 0.5f;
  PaintShape(image, kBody, [&](glm::vec2 p) {
    return shape::Box(p, {0.5f, middle}, {halfWidth, (top - foot) * 0.5f}, 0.05f);
  });
  // The 0.02 sinks the lid into the body so no gap shows between them: the tub's lid runs from
  // 0.70 to 0.82 over a body that ends at 0.72.
  PaintShape(image, kLid, [&](glm::vec2 p) {
    return shape::Box(p, {0.5f, top + lidHeight * 0.5f - 0.02f}, {halfWidth * 0.92f, lidHeight * 0.5f},
                      0.03f);
  });
  // Band and mark scale with the body's height. The band's half height of 0.18 stays above the
  // mark's radius of 0.11, so the mark fits inside the band whatever the container's height.
  PaintShape(image, glm::vec4(kLabel.x, kLabel.y, kLabel.z, 0.55f), [&](glm::vec2 p) {
    return shape::Box(p, {0.5f, middle}, {halfWidth, (top - foot) * 0.18f}, 0.0f);
  });
  PaintShape(image, kMark, [&](glm::vec2 p) {
    return shape::Circle(p, {0.5f, middle}, (top - foot) * 0.11f);
  });
}

void Tub(TextureImage& image) {
  Container(image, 0.24f, 0.72f, 0.12f);
}

void Jar(TextureImage& image) {
  Container(image, 0.34f, 0.6f, 0.1f);
}

// A wrapped bar lying across the picture, with crimped ends.
void Bar(TextureImage& image) {
  Start(image);
  PaintShape(image, kBody, [](glm::vec2 p) { return shape::Box(p, {0.5f, 0.5f}, {0.34f, 0.13f}, 0.03f); });
  // The ends reach 0.01 into the body, which spans 0.16 to 0.84, and stand 0.02 taller on each
  // side so that they read as crimps.
  PaintShape(image, kLid, [](glm::vec2 p) {
    return shape::Union(shape::Box(p, {0.13f, 0.5f}, {0.04f, 0.15f}, 0.01f),
                        shape::Box(p, {0.87f, 0.5f}, {0.04f, 0.15f}, 0.01f));
  });
  PaintShape(image, glm::vec4(kLabel.x, kLabel.y, kLabel.z, 0.6f), [](glm::vec2 p) {
    return shape::Box(p, {0.5f, 0.5f}, {0.14f, 0.13f}, 0.0f);
  });
}

// A sports bottle: a slim body, a shoulder and a cap.
void Bottle(TextureImage& image) {
  Start(image);
  // The parts overlap in height to leave no seam: the body ends at 0.70 and the shoulder starts at
  // 0.68, then the shoulder ends at 0.80 and the cap starts at 0.79.
  PaintShape(image, kBody, [](glm::vec2 p) {
    return shape::Union(shape::Box(p, {0.5f, 0.4f}, {0.17f, 0.3f}, 0.06f),
                        shape::Box(p, {0.5f, 0.74f}, {0.1f, 0.06f}, 0.03f));
  });
  PaintShape(image, kLid, [](glm::vec2 p) { return shape::Box(p, {0.5f, 0.85f}, {0.08f, 0.06f}, 0.02f); });
  PaintShape(image, glm::vec4(kLabel.x, kLabel.y, kLabel.z, 0.6f), [](glm::vec2 p) {
    return shape::Box(p, {0.5f, 0.4f}, {0.17f, 0.09f}, 0.0f);
  });
}

// A round bubble with a tail pointing down at whoever asks.
void Bubble(TextureImage& image) {
  Start(image);
  // The dark shape goes down first and a smaller white one over it, so what stays visible is the
  // outline. Around the circle it is 0.4 - 0.37 = 0.03 wide, nearly 4 pixels of 128.
  PaintShape(image, glm::vec4(0.2f, 0.2f, 0.24f, 0.9f), [](glm::vec2 p) {
    const float round = shape::Circle(p, {0.5f, 0.58f}, 0.4f);
    const float tail = shape::Segment(p, {0.5f, 0.2f}, {0.5f, 0.05f}, 0.06f);
    return shape::Union(round, tail);
  });
  PaintShape(image, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f), [](glm::vec2 p) {
    return shape::Union(shape::Circle(p, {0.5f, 0.58f}, 0.37f),
                        shape::Segment(p, {0.5f, 0.2f}, {0.5f, 0.08f}, 0.035f));
  });
}

// The store's machines, side on and tinted by their sprite's colour: body parts light, steel
// darker.
void Treadmill(TextureImage& image) {
  Start(image);
  PaintShape(image, kBody, [](glm::vec2 p) {
    return shape::Union(shape::Box(p, {0.47f, 0.2f}, {0.39f, 0.07f}, 0.03f),
                        shape::Box(p, {0.73f, 0.79f}, {0.13f, 0.05f}, 0.02f));
  });
  // The post's ends lie inside the deck and the console, and being painted second it shows on top
  // of both.
  PaintShape(image, kLid, [](glm::vec2 p) {
    return shape::Union(shape::Segment(p, {0.8f, 0.27f}, {0.72f, 0.76f}, 0.025f),
                        shape::Segment(p, {0.45f, 0.58f}, {0.75f, 0.58f}, 0.018f));
  });
}

void Bike(TextureImage& image) {
  Start(image);
  PaintShape(image, kLid, [](glm::vec2 p) { return shape::Circle(p, {0.66f, 0.3f}, 0.17f); });
  // The two tubes share the point (0.4, 0.58), where their round ends make a clean joint; move
  // both ends together. The saddle lies over that joint.
  PaintShape(image, kBody, [](glm::vec2 p) {
    const float frame = shape::Union(shape::Segment(p, {0.3f, 0.12f}, {0.4f, 0.58f}, 0.03f),
                                     shape::Segment(p, {0.4f, 0.58f}, {0.7f, 0.72f}, 0.03f));
    return shape::Union(frame, shape::Box(p, {0.38f, 0.62f}, {0.12f, 0.03f}, 0.02f));
  });
}

void Mat(TextureImage& image) {
  Start(image);
  PaintShape(image, kBody, [](glm::vec2 p) {
    return shape::Union(shape::Box(p, {0.42f, 0.26f}, {0.32f, 0.12f}, 0.02f),
                        shape::Circle(p, {0.76f, 0.38f}, 0.15f));
  });
  // Shares its centre with the roll above, so the two have to move together.
  PaintShape(image, kLid, [](glm::vec2 p) { return shape::Circle(p, {0.76f, 0.38f}, 0.06f); });
}

void Bench(TextureImage& image) {
  Start(image);
  PaintShape(image, kBody, [](glm::vec2 p) { return shape::Box(p, {0.46f, 0.37f}, {0.32f, 0.05f}, 0.02f); });
  PaintShape(image, kLid, [](glm::vec2 p) {
    // The legs stop at 0.32, the pad's underside, and their round ends carry them a little way
    // into it.
    const float legs = shape::Union(shape::Segment(p, {0.22f, 0.1f}, {0.22f, 0.32f}, 0.025f),
                                    shape::Segment(p, {0.7f, 0.1f}, {0.7f, 0.32f}, 0.025f));
    const float rack = shape::Union(shape::Segment(p, {0.74f, 0.1f}, {0.74f, 0.72f}, 0.02f),
                                    shape::Segment(p, {0.5f, 0.7f}, {0.96f, 0.7f}, 0.02f));
    return shape::Union(legs, rack);
  });
}

void Rower(TextureImage& image) {
  Start(image);
  PaintShape(image, kLid, [](glm::vec2 p) {
    return shape::Segment(p, {0.08f, 0.16f}, {0.92f, 0.26f}, 0.025f);
  });
  PaintShape(image, kBody, [](glm::vec2 p) {
    return shape::Union(shape::Circle(p, {0.82f, 0.42f}, 0.14f),
                        shape::Box(p, {0.39f, 0.27f}, {0.09f, 0.03f}, 0.02f));
  });
}

struct Entry {
  std::string_view name;
  void (*paint)(TextureImage&);
};

// The count is written by hand. Too small a count does not compile, but too large a one leaves a
// last entry with an empty name and a null paint, which a lookup of an empty name would find and
// call.
constexpr std::array<Entry, 10> kImages{{
    {"tub", Tub},
    {"jar", Jar},
    {"snack_bar", Bar},
    {"bottle", Bottle},
    {"bubble", Bubble},
    {"treadmill", Treadmill},
    {"bike", Bike},
    {"mat", Mat},
    {"bench", Bench},
    {"rower", Rower},
}};

}  // namespace

// An unknown name returns before the image is touched. PaintSpriteImage relies on the false
// result, passing it on as its own.
bool PaintProductImage(std::string_view name, TextureImage& image) {
  const auto found =
      std::find_if(kImages.begin(), kImages.end(), [&](const Entry& e) { return e.name == name; });
  if (found == kImages.end()) return false;
  found->paint(image);
  return true;
}

}  // namespace ih::desktop
