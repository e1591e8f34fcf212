/*
 * Walks a component's fields with a visitor and reports the first marked asset name that the
 * catalogue lacks. A stack of frames, one per open record or list, builds the path of each field.
 * Texts just visited wait in last_ until a Names() call checks them against the catalogue, so that
 * call must come straight after the field or list it marks.
 */
#include "platform/assets/asset_names.h"

#include <vector>

#include "platform/assets/generated_art.h"

namespace ih {

namespace {

struct NamedText {
  std::string field;
  std::string text;
};

// Remembers the text field (or list of texts) just visited, so that a Names() call that follows
// it can check what it holds.
class AssetNameVisitor final : public FieldVisitor {
 public:
  AssetNameVisitor(std::string root, const AssetCatalogue& catalogue) : catalogue_(catalogue) {
    frames_.push_back(Frame{std::move(root), false, 0, {}});
  }
  const std::optional<UnknownAssetName>& Found() const { return found_; }

  using FieldVisitor::Visit;
  void Visit(std::string_view name, int&) override { Other(name); }
  void Visit(std::string_view name, float&) override { Other(name); }
  void Visit(std::string_view name, bool&) override { Other(name); }
  void Visit(std::string_view name, glm::vec2&) override { Other(name); }
  void Visit(std::string_view name, glm::vec3&) override { Other(name); }
  void VisitRef(std::string_view name, RefField&) override { Other(name); }
  void Visit(std::string_view name, std::string& value) override {
    const std::string path = Path(name);
    Frame& top = frames_.back();
    // A list's texts gather in its own frame and reach last_ together at EndList; a lone text
    // replaces whatever last_ held.
    if (top.isList) {
      top.texts.push_back({path, value});
    } else {
      last_ = {{path, value}};
    }
  }
  std::size_t BeginList(std::string_view name, std::size_t size) override {
    frames_.push_back(Frame{Path(name), true, 0, {}});
    return size;
  }
  void EndList() override {
    // The texts must be moved out before the pop destroys their frame. An empty list leaves last_
    // empty, so a Names() after it finds nothing to report.
    last_ = std::move(frames_.back().texts);
    frames_.pop_back();
  }
  void BeginRecord(std::string_view name) override { frames_.push_back(Frame{Path(name), false, 0, {}}); }
  void EndRecord() override {
    frames_.pop_back();
    // Without this, a Names() after the record would check the last text inside it.
    last_.clear();
  }
  void Names(AssetKind kind) override {
    // The first fault stands; later calls must not overwrite it.
    if (found_) return;
    for (const NamedText& named : last_) {
      if (!named.text.empty() && catalogue_.Has(kind, named.text)) continue;
      found_ = UnknownAssetName{named.field, kind, named.text};
      return;
    }
  }

 private:
  struct Frame {
    std::string path;
    bool isList = false;
    std::size_t next = 0;
    std::vector<NamedText> texts;
  };

  // The place of the field visited now: "Type.field", or "Type.list[2]" inside a list.
  std::string Path(std::string_view name) {
    Frame& top = frames_.back();
    // Taking a path inside a list advances its index, so each element must ask exactly once: the
    // third element of "GymName.Sprite" gets "GymName.Sprite[2]".
    if (top.isList) return top.path + "[" + std::to_string(top.next++) + "]";
    return top.path + "." + std::string(name);
  }
  void Other(std::string_view name) {
    // Called only to count the element when inside a list; the path itself is dropped. Outside
    // one, a field that is not text ends the wait for Names().
    Path(name);
    if (!frames_.back().isList) last_.clear();
  }

  const AssetCatalogue& catalogue_;
  std::vector<Frame> frames_;
  std::vector<NamedText> last_;
  std::optional<UnknownAssetName> found_;
};

std::string KindList(std::span<const std::string_view> kinds) {
  std::string list;
  for (std::string_view kind : kinds) list += (list.empty() ? "" : ", ") + std::string(kind);
  return list;
}

}  // namespace

std::string UnknownAssetName::Describe() const {
  if (name.empty()) return "names no " + std::string(AssetKindName(kind));
  if (kind == AssetKind::Texture)
    return "no texture kind \"" + name + "\" (there are " + KindList(art::SurfaceTextures()) + ")";
  return "no " + std::string(AssetKindName(kind)) + " \"" + name + "\" is declared in " +
         std::string(DeclaringFile(kind));
}

std::optional<UnknownAssetName> FindUnknownAssetName(Component& component, const AssetCatalogue& catalogue) {
  AssetNameVisitor visitor(component.TypeName(), catalogue);
  component.Fields(visitor);
  return visitor.Found();
}

}  // namespace ih
