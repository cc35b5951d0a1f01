#include "bake/pictures/Layout.h"

#include <algorithm>
#include <array>
#include <regex>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace orvanta::bake {
namespace {

using Element = pugi::xml_node;
using Names = std::span<const char* const>;

/// Elements that draw nothing where they stand.
constexpr std::array definitionTags{
    "defs",    "style",  "title",  "desc",           "filter",         "mask",    "clipPath",
    "pattern", "symbol", "marker", "linearGradient", "radialGradient", "metadata"};
/// Attributes that make an element a clip which has frames of its own.
constexpr std::array frameOwnerMarks{"id", "data-name", "data-asset", "data-play"};
/// Attributes that make an element a clip, but leave its frames to the clip around it.
constexpr std::array behaviourMarks{"data-spin", "data-box", "data-hit"};
/// Attributes that only keep an element out of the images of its neighbours.
constexpr std::array separatingMarks{"data-frame", "data-label", "data-density", "pointer-events"};
/// What the tree expresses, and an image must therefore not show a second time.
constexpr std::array treeAttributes{"id", "opacity", "display"};

bool hasAny(Element element, Names attributes) {
    return std::ranges::any_of(attributes,
                               [&](const char* name) { return !element.attribute(name).empty(); });
}

bool isNone(Element element, const char* attribute) {
    return std::string_view(element.attribute(attribute).value()) == "none";
}

bool isGroup(Element element) {
    const std::string_view tag = element.name();
    return tag == "g" || element == element.root().child("svg");
}

bool draws(Element element) {
    const std::string_view tag = element.name();
    return element.type() == pugi::node_element &&
           std::ranges::find(definitionTags, tag) == definitionTags.end();
}

bool isClip(Element element) {
    return hasAny(element, frameOwnerMarks) || hasAny(element, behaviourMarks);
}

/// Whether an element and all within it can share an image with its neighbours.
bool isPlain(Element element) {
    if (!draws(element)) return true;
    if (isClip(element) || hasAny(element, separatingMarks)) return false;
    return !isGroup(element) || std::all_of(element.begin(), element.end(), isPlain);
}

FrameRange parseFrames(const std::string& text) {
    static const std::regex form(R"(([1-9]\d{0,3})(?:-([1-9]\d{0,3}))?)");
    std::smatch match;
    if (std::regex_match(text, match, form)) {
        const FrameRange range{std::stoi(match[1]), std::stoi(match[match[2].matched ? 2 : 1])};
        if (range.first <= range.last) return range;
    }
    throw std::runtime_error("\"" + text + "\" is neither a frame nor a range of frames");
}

std::string toText(const Matrix& matrix) {
    std::ostringstream text;
    text.precision(12);
    text << "matrix(" << matrix.xx << ' ' << matrix.yx << ' ' << matrix.xy << ' ' << matrix.yy
         << ' ' << matrix.x0 << ' ' << matrix.y0 << ')';
    return text.str();
}

/// Appends empty copies of `group` and its ancestors, one inside the other, and returns the
/// innermost. What is put there inherits strokes, transforms and filters as in the drawing.
Element appendAncestry(Element target, Element group) {
    if (group.type() != pugi::node_element) return target;
    Element copy = appendAncestry(target, group.parent()).append_child("g");
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    for (const char* name : treeAttributes) copy.remove_attribute(name);
    return copy;
}

/// What an element takes over from those around it.
struct Context {
    Matrix elementToRoot = identity;
    Matrix clipToRoot = identity;
    std::optional<double> density;

    // Gathered since the nearest clip.
    std::optional<FrameRange> frames;
    double alpha = 1;
    bool visible = true;
    bool takesPointer = true;
};

class TreeBuilder final {
public:
    explicit TreeBuilder(const Drawing& drawing) : drawing_(drawing) {}

    Node build() const {
        Node outside;
        return makeClip(drawing_.root(), enter(drawing_.root(), {}, outside));
    }

private:
    /// The context inside `element`. The frames that it names are noted in `clip`.
    static Context enter(Element element, Context context, Node& clip) {
        const Matrix transform = parseTransform(element.attribute("transform").value());
        context.elementToRoot = combine(context.elementToRoot, transform);
        context.alpha *= parseNumber(element.attribute("opacity").as_string("1"));
        if (isNone(element, "display")) context.visible = false;
        if (isNone(element, "pointer-events")) context.takesPointer = false;
        if (const auto density = element.attribute("data-density")) {
            context.density = parseNumber(density.value());
            if (*context.density <= 0) throw std::runtime_error("data-density must be above 0");
        }

        const auto label = element.attribute("data-label");
        if (const auto frames = element.attribute("data-frame")) {
            const FrameRange own = parseFrames(frames.value());
            const FrameRange outer = context.frames.value_or(own);
            context.frames = {std::max(own.first, outer.first), std::min(own.last, outer.last)};
            clip.frameCount = std::max(clip.frameCount, own.last);
            if (!label.empty()) clip.labels.emplace(label.value(), own.first);
        } else if (!label.empty()) {
            throw std::runtime_error("data-label needs a data-frame beside it");
        }
        return context;
    }

    Node makeClip(Element element, const Context& context) const {
        const Matrix toParent = combine(inverse(context.clipToRoot), context.elementToRoot);
        Node clip{.frames = context.frames,
                  .asset = element.attribute("data-asset").value(),
                  .placement = toPlacement(toParent),
                  .alpha = context.alpha,
                  .visible = context.visible,
                  .takesPointer = context.takesPointer};
        readMarks(element, clip);
        if (!clip.asset.empty() && (isSkewed(toParent) || element.find_child(draws))) {
            throw std::runtime_error("the instance of " + clip.asset +
                                     " must be empty and cannot be skewed");
        }

        // A skew stays behind in the difference between the two matrices, and so in the images.
        const Context inside{.elementToRoot = context.elementToRoot,
                             .clipToRoot = combine(context.clipToRoot, toMatrix(clip.placement)),
                             .density = context.density};
        addContent(element, inside, clip);
        return clip;
    }

    void readMarks(Element element, Node& clip) const {
        if (element != drawing_.root()) {
            clip.name = element.attribute("data-name").as_string(element.attribute("id").value());
        }
        clip.ticksPerFrame =
            static_cast<int>(parseNumber(element.attribute("data-play").as_string("0")));
        clip.spin = parseNumber(element.attribute("data-spin").as_string("0"));
        if (const auto box = element.attribute("data-box")) clip.box = parseBox(box.value());
        if (const auto hit = element.attribute("data-hit")) clip.hit = parseBox(hit.value());
    }

    void addContent(Element element, const Context& context, Node& clip) const {
        if (!isGroup(element)) {
            addImage({element}, context, clip);
            return;
        }
        std::vector<Element> run;
        for (const Element child : element.children()) {
            if (!draws(child)) continue;
            if (isPlain(child)) {
                run.push_back(child);
                continue;
            }
            addImage(run, context, clip);
            run.clear();
            addMarked(child, enter(child, context, clip), clip);
        }
        addImage(run, context, clip);
    }

    void addMarked(Element element, const Context& context, Node& clip) const {
        if (context.frames && context.frames->first > context.frames->last) return;
        if (!isClip(element)) {
            addContent(element, context, clip);
            return;
        }
        const Node& child = clip.children.emplace_back(makeClip(element, context));
        if (child.frameCount > 1 && !hasAny(element, frameOwnerMarks)) {
            throw std::runtime_error(
                "a group with frames and data-spin, data-box or data-hit needs a name");
        }
    }

    void addImage(const std::vector<Element>& run, const Context& context, Node& clip) const {
        if (run.empty() || !context.visible) return;
        pugi::xml_document document;
        Element content = document.append_child("g");
        content.append_attribute("transform") = toText(inverse(context.clipToRoot)).c_str();
        if (context.alpha < 1) content.append_attribute("opacity") = context.alpha;
        Element parent = appendAncestry(content, run.front().parent());
        for (const Element element : run) {
            Element copy = parent.append_copy(element);
            if (isPlain(element)) continue;
            for (const char* name : treeAttributes) copy.remove_attribute(name);
        }

        Node node{.piece = Piece{drawing_.standalone(content), context.density,
                                 magnification(context.clipToRoot)}};
        // Only a clip can let the pointer through.
        if (!context.takesPointer) node = Node{.takesPointer = false, .children = {node}};
        node.frames = context.frames;
        clip.children.push_back(std::move(node));
    }

    const Drawing& drawing_;
};

}  // namespace

Node layOut(const Drawing& drawing) {
    return TreeBuilder(drawing).build();
}

}  // namespace orvanta::bake
