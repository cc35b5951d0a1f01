#include "bake/pictures/Drawing.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "bake/pictures/Files.h"

namespace orvanta::bake {
namespace {

namespace fs = std::filesystem;

std::string toText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

/// Adds the id of every url(#id) and href="#id" in `svg`.
void collectReferences(const std::string& svg, std::vector<std::string>& ids) {
    for (const std::string_view opening : {"url(#", "url('#", "href=\"#"}) {
        for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
            at += opening.size();
            ids.push_back(svg.substr(at, svg.find_first_of(")'\"", at) - at));
        }
    }
}

}  // namespace

Drawing::Drawing(const fs::path& file, const fs::path& styleFile) {
    const auto loadWithStyleSheets = [this](const fs::path& source) {
        for (const auto& sheet : load(source).select_nodes("//style")) {
            styleSheets_ += toText(sheet.node());
        }
    };
    // The nearest definition of an id wins, so the order is from the picture outwards.
    loadWithStyleSheets(file);
    const fs::path top = fs::weakly_canonical(styleFile).parent_path();
    for (fs::path folder = fs::canonical(file).parent_path();
         folder != top && folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "parts.svg")) loadWithStyleSheets(folder / "parts.svg");
    }
    readPalette(load(styleFile).child_value("style"));
}

Box Drawing::viewBox() const {
    return parseBox(root().attribute("viewBox").as_string("0 0 100 100"));
}

std::string Drawing::standalone(pugi::xml_node content) const {
    const std::string body = styleSheets_ + toText(content);
    // A viewport of the drawing's own size gives lengths in per cent their meaning.
    const Box frame = viewBox();
    std::ostringstream svg;
    svg << R"(<svg overflow="visible" width=")" << frame.width << R"(" height=")" << frame.height
        << R"("><defs>)" << definitionsFor(body) << "</defs>" << body << "</svg>";
    return withColours(svg.str());
}

pugi::xml_node Drawing::load(const fs::path& file) {
    const std::string text = readFile(file);
    pugi::xml_document& document = documents_.emplace_back();
    // The blank between two <tspan> elements is part of the text.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error("line " + std::to_string(line) + " of " +
                                 file.filename().string() + ": " + result.description());
    }
    if (!document.child("svg")) throw std::runtime_error(file.string() + " is not an SVG file");

    sources_.push_back(fs::absolute(file));
    for (const auto& found : document.select_nodes("//*[@id]")) {
        elementsById_.emplace(found.node().attribute("id").value(), found.node());
    }
    return document.document_element();
}

void Drawing::readPalette(const std::string& css) {
    for (auto at = css.find("--"); at != std::string::npos; at = css.find("--", at)) {
        const auto colon = css.find(':', at);
        const auto end = css.find(';', colon);
        if (end == std::string::npos) throw std::runtime_error("a palette entry lacks its \";\"");
        const auto value = css.find_first_not_of(' ', colon + 1);
        palette_[css.substr(at, colon - at)] = css.substr(value, end - value);
        at = end;
    }
}

std::string Drawing::definitionsFor(const std::string& svg) const {
    std::vector<std::string> wanted;
    collectReferences(svg, wanted);
    std::set<std::string> done;
    std::string definitions;
    while (!wanted.empty()) {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (!done.insert(id).second) continue;
        const auto found = elementsById_.find(id);
        if (found == elementsById_.end()) throw std::runtime_error("nothing is called #" + id);
        const std::string definition = toText(found->second);
        collectReferences(definition, wanted);
        definitions += definition;
    }
    return definitions;
}

std::string Drawing::withColours(std::string svg) const {
    constexpr std::string_view opening = "var(";
    for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const auto start = at + opening.size();
        const auto end = svg.find_first_of(")\"", start);
        const std::string name = svg.substr(start, end - start);
        const auto colour = palette_.find(name);
        if (colour == palette_.end()) throw std::runtime_error("the palette has no " + name);
        svg.replace(at, end + 1 - at, colour->second);
    }
    return svg;
}

}  // namespace orvanta::bake
