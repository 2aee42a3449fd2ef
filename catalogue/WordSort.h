#pragma once

#include "WordSortTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace disc {

// The catalogue's order: a case-insensitive linguistic "word sort" of Windows-1251 text.
//  - case is ignored, accents count;
//  - symbols sort before digits, digits before Latin, Latin before Cyrillic, and the symbols in
//    the order  space ! " # $ % & ( ) * , . / : ; ? @ [ \ ] ^ _ ` { | } ~ + < = >;
//  - hyphens and apostrophes only break ties between otherwise equal texts.
// Texts compare by their sort keys: equal keys mean equal texts under the order.
//
// The order is ICU's collation of the rules in WordSortRules.h, taken into a table at build
// time (WordSortTable.h), so sorting needs neither ICU's collation code nor its data.
class WordSort {
  public:
    WordSort() : WordSort(wordsort::CatalogueTable()) {}
    // Orders by `table` instead, as the build does while it checks a table it is making.
    explicit WordSort(const wordsort::Table& table);

    // A byte string whose byte order is the text's place in the order.
    std::string SortKey(std::string_view cp1251Text) const;

    // <0, 0 or >0, as the texts compare.
    int Compare(std::string_view a, std::string_view b) const;

  private:
    const wordsort::Table& table_;
    std::size_t maxStepElements_; // the most elements one byte or pair of bytes gives
};

} // namespace disc
