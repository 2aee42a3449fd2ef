#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UCollator;

namespace disc {

// The catalogue's order: a case-insensitive linguistic "word sort" of Windows-1251 text.
//  - case is ignored, accents count;
//  - symbols sort before digits, digits before Latin, Latin before Cyrillic, and the symbols in
//    the order  space ! " # $ % & ( ) * , . / : ; ? @ [ \ ] ^ _ ` { | } ~ + < = >;
//  - hyphens and apostrophes only break ties between otherwise equal texts.
// Texts compare by their sort keys: equal keys mean equal texts under the order.
class WordSort {
  public:
    WordSort();
    ~WordSort();
    WordSort(const WordSort&) = delete;
    WordSort& operator=(const WordSort&) = delete;

    // A byte string whose byte order is the text's place in the order.
    std::string SortKey(std::string_view cp1251Text) const;

    // <0, 0 or >0, as the texts compare.
    int Compare(std::string_view a, std::string_view b) const;

  private:
    struct CollatorDeleter {
        void operator()(UCollator* c) const;
    };
    std::unique_ptr<UCollator, CollatorDeleter> collator_;
};

} // namespace disc
