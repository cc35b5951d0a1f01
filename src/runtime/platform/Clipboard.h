/*
 * Declares the interface through which the clipboard's text is read and replaced.
 */
#pragma once

#include <string>

namespace orvanta {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    [[nodiscard]] virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace orvanta
