#pragma once
// A small, strict reader of XML for the tests of the reports: it says why a
// text is not well-formed XML (a tag left open or closed twice, an attribute
// without quotes, a bare '&' or '<'), or nothing when it is. Only what the
// reports write is taken: an optional <!DOCTYPE …>, elements, attributes,
// text, the five named entities and numeric character references.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace resmat::testing {

class XmlCheck {
 public:
  // "" when `text` is one well-formed document; else where and why not.
  static std::string Problem(std::string_view text) {
    XmlCheck check(text);
    return check.Document();
  }
  // The names of the elements of a well-formed document, in order of opening.
  static std::vector<std::string> Elements(std::string_view text) {
    XmlCheck check(text);
    check.Document();
    return check.elements_;
  }

 private:
  explicit XmlCheck(std::string_view text) : s_(text) {}

  std::string Fail(const std::string& why) const {
    return why + " at offset " + std::to_string(i_) + ": '" + std::string(s_.substr(i_, 40)) + "'";
  }
  bool Starts(std::string_view token) const { return s_.substr(i_).starts_with(token); }
  void Spaces() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  static bool NameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
  }
  std::string Name() {
    const std::size_t start = i_;
    while (i_ < s_.size() && NameCharacter(s_[i_])) ++i_;
    return std::string(s_.substr(start, i_ - start));
  }
  // After '&': a known entity or a character reference.
  bool Entity() {
    const std::size_t end = s_.find(';', i_);
    if (end == std::string_view::npos || end - i_ > 10) return false;
    const std::string_view name = s_.substr(i_ + 1, end - i_ - 1);
    bool ok = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      ok = name.size() > (hex ? 2u : 1u);
      for (std::size_t k = hex ? 2 : 1; k < name.size(); ++k)
        ok = ok && (hex ? std::isxdigit(static_cast<unsigned char>(name[k]))
                        : std::isdigit(static_cast<unsigned char>(name[k])));
    }
    if (ok) i_ = end + 1;
    return ok;
  }
  std::string Document() {
    Spaces();
    if (Starts("<!DOCTYPE")) {
      const std::size_t end = s_.find('>', i_);
      if (end == std::string_view::npos) return Fail("DOCTYPE not closed");
      i_ = end + 1;
    }
    Spaces();
    if (!Starts("<")) return Fail("no root element");
    if (std::string problem = Element(); !problem.empty()) return problem;
    Spaces();
    if (i_ != s_.size()) return Fail("text after the root element");
    return "";
  }
  std::string Element() {
    ++i_;  // '<'
    const std::string name = Name();
    if (name.empty()) return Fail("element without a name");
    elements_.push_back(name);
    std::vector<std::string> attributes;
    for (;;) {
      Spaces();
      if (Starts("/>")) {
        i_ += 2;
        return "";
      }
      if (Starts(">")) {
        ++i_;
        break;
      }
      const std::string attribute = Name();
      if (attribute.empty()) return Fail("bad attribute in <" + name + ">");
      for (const std::string& a : attributes)
        if (a == attribute) return Fail("attribute " + attribute + " twice");
      attributes.push_back(attribute);
      Spaces();
      if (!Starts("=")) return Fail("attribute without a value");
      ++i_;
      Spaces();
      if (i_ >= s_.size() || (s_[i_] != '"' && s_[i_] != '\'')) return Fail("unquoted attribute");
      const char quote = s_[i_++];
      while (i_ < s_.size() && s_[i_] != quote) {
        if (s_[i_] == '<') return Fail("'<' in an attribute");
        if (s_[i_] == '&') {
          if (!Entity()) return Fail("bare '&' in an attribute");
        } else {
          ++i_;
        }
      }
      if (i_ >= s_.size()) return Fail("attribute not closed");
      ++i_;
    }
    // Content up to the matching end tag.
    for (;;) {
      if (i_ >= s_.size()) return Fail("<" + name + "> not closed");
      if (Starts("</")) {
        i_ += 2;
        const std::string end = Name();
        if (end != name) return Fail("</" + end + "> closes <" + name + ">");
        Spaces();
        if (!Starts(">")) return Fail("end tag not closed");
        ++i_;
        return "";
      }
      if (Starts("<!--")) {
        const std::size_t end = s_.find("-->", i_);
        if (end == std::string_view::npos) return Fail("comment not closed");
        i_ = end + 3;
      } else if (Starts("<")) {
        if (std::string problem = Element(); !problem.empty()) return problem;
      } else if (s_[i_] == '&') {
        if (!Entity()) return Fail("bare '&'");
      } else {
        ++i_;
      }
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::vector<std::string> elements_;
};

}  // namespace resmat::testing
