#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/pictures/Geometry.h"

namespace orvanta::bake {

/// A picture's SVG file, with the palette and the shared parts that it may refer to.
class Drawing final {
public:
    /// Throws if any of the files is missing or malformed.
    Drawing(const std::filesystem::path& file, const std::filesystem::path& styleFile);

    pugi::xml_node root() const { return documents_.front().document_element(); }
    Box viewBox() const;

    /// Every file that was read.
    const std::vector<std::filesystem::path>& sources() const { return sources_; }

    /// The text of `content` as an element that stands alone: colours are spelled out, and it
    /// carries just the definitions it needs, so that edits elsewhere leave it as it is.
    /// Throws on an unknown colour or reference.
    std::string standalone(pugi::xml_node content) const;

private:
    pugi::xml_node load(const std::filesystem::path& file);
    void readPalette(const std::string& css);
    std::string definitionsFor(const std::string& svg) const;
    std::string withColours(std::string svg) const;

    std::list<pugi::xml_document> documents_;
    std::vector<std::filesystem::path> sources_;
    std::map<std::string, pugi::xml_node> elementsById_;
    std::map<std::string, std::string> palette_;
    std::string styleSheets_;
};

}  // namespace orvanta::bake
