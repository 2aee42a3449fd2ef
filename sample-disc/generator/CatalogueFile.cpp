/*
 * Parses the catalogue source line by line into record files, each holding its items, and text
 * files, each holding its lines. ReadCatalogueSource tracks the current section, which header
 * lines switch. Record lines go through ParseRecord. Indented lines go through ParseSetting and
 * attach to the last record. Menu and text lines go into the last text file. Any line that cannot
 * be placed throws with the file name and line number.
 */
#include "sample-disc/generator/CatalogueFile.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace disc::sample {

namespace {

std::vector<std::string> Split(const std::string& line, char separator) {
    // Starts with one empty field, so the result is never empty. For example, "" gives {""},
    // "a@@b" gives {"a", "", "b"}, and a trailing separator adds an empty last field.
    std::vector<std::string> fields{""};
    for (const char c : line) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool ParseRecord(const std::string& line, DiscItem& item) {
    const std::vector<std::string> fields = Split(line, '@');
    // The code must be exactly one character. Fields after the fourth are ignored here but still
    // survive in item.line.
    if (fields.size() < 4 || fields[0].size() != 1)
        return false;
    item.line = line;
    item.code = fields[0][0];
    item.name = fields[1];
    item.fragment = fields[2];
    item.description = fields[3];
    return true;
}

bool ParseSetting(const std::string& setting, DiscItem& item) {
    static const std::map<std::string, bool DiscItem::*> kFlags{
        {"no preview", &DiscItem::noPreview},
        {"no enlarged picture", &DiscItem::noEnlarged},
        {"greyscale preview", &DiscItem::greyPreview},
        {"progressive preview", &DiscItem::progressivePreview}};
    static const std::map<std::string, std::string DiscItem::*> kTexts{
        {"folder on disk", &DiscItem::folderOnDisk},
        {"preview on disk", &DiscItem::previewFileOnDisk},
        {"repeated in", &DiscItem::repeatedIn},
        {"tune", &DiscItem::melody}};
    const size_t colon = setting.find(": ");
    const std::string key = setting.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : setting.substr(colon + 2);
    // Flags are matched against the whole setting, so "no preview: x" is rejected. Text settings
    // need the ": " separator. A bare "paragraph" still appends an empty paragraph, because
    // without a colon the key is the whole setting and the value is empty. "preview size: 176x208"
    // sets 176 and 208; a value that does not yield both numbers rejects the line.
    if (kFlags.contains(setting))
        item.*kFlags.at(setting) = true;
    else if (kTexts.contains(key) && colon != std::string::npos)
        item.*kTexts.at(key) = value;
    else if (key == "paragraph")
        item.paragraphs.push_back(value);
    else if (key == "preview size")
        return std::sscanf(value.c_str(), "%dx%d", &item.previewWidth, &item.previewHeight) == 2;
    else
        return false;
    return true;
}

} // namespace

CatalogueSource ReadCatalogueSource(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    CatalogueSource source;
    enum { None, Records, Menu, Text } section = None;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + what);
        };
        const std::vector<std::string> header = Split(line, ' ');
        // A header is exactly three space-separated words, the first being "===". It is tested
        // before anything else, so such a line starts a new section even inside a text section.
        // Any kind other than "records" or "menu" counts as text.
        if (header.size() == 3 && header[0] == "===") {
            section = header[1] == "records" ? Records : header[1] == "menu" ? Menu : Text;
            if (section == Records)
                source.recordFiles.push_back({header[2], {}});
            else
                source.textFiles.push_back({header[2], {}});
        } else if (section == Text) {
            // Text lines are kept exactly as they are, blank and "#" lines included, because this
            // branch comes before the skipping below.
            source.textFiles.back().second.push_back(line);
        } else if (line.empty() || (section == None && line[0] == '#')) {
            continue;
        } else if (section == Menu) {
            for (const auto& field : Split(line, '|'))
                source.textFiles.back().second.push_back(field);
        } else if (section == None) {
            fail("a line before the first header");
        } else if (line.starts_with("  ")) {
            auto& items = source.recordFiles.back().items;
            // A setting needs a record above it in the same records section. A false result from
            // ParseSetting, meaning an unknown or malformed setting, becomes an error here.
            if (items.empty() || !ParseSetting(line.substr(2), items.back()))
                fail("not a setting of the record above: " + line);
        } else {
            DiscItem item;
            if (!ParseRecord(line, item))
                fail("not a record line: " + line);
            source.recordFiles.back().items.push_back(std::move(item));
        }
    }
    for (auto& [name, lines] : source.textFiles) {
        // Removes the blank lines that separated each text file from the next header.
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
    }
    return source;
}

} // namespace disc::sample
