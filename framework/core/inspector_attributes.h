#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Mosskit {

// Markers for editor-set fields, kept beside a field's descriptor for editor tooling. They carry
// data only; nothing reads them at run time.

// Opens a collapsible group of fields titled `name`.
struct FoldoutAttribute {
    std::string name;
    bool foldEverything = false;

    FoldoutAttribute(std::string name, bool foldEverything) : name(std::move(name)), foldEverything(foldEverything) {}
};

// The choices offered for a field, of any types, in the order given.
struct DropdownAttribute {
    std::vector<std::any> dropdownValues;

    template <class... Values>
    explicit DropdownAttribute(Values... values) : dropdownValues{std::any(std::move(values))...} {}
};

}  // namespace Mosskit
