#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace disc::sample {

// UTF-8 text as Windows-1251 bytes. Throws std::invalid_argument when a character has no
// Windows-1251 form, so that no "?" slips onto the disc.
std::string ToCp1251(std::string_view utf8);

// Lines joined the Windows way: each one, the last too, ends with CR LF.
std::string CrLfText(std::span<const std::string> lines);

// Writes bytes to a file, creating its folders. Throws std::runtime_error on failure.
void WriteDiscFile(const std::filesystem::path& file, std::string_view bytes);

// Small stand-ins for the disc's programs and clips. They look like what they stand for
// (a JAR is a real ZIP with a manifest), but none of them runs.
std::string JarFile(std::string_view midletName);
std::string JadFile(std::string_view midletName, size_t jarSize);
std::string ExePlaceholder(std::string_view productName);
std::string SisPlaceholder(std::string_view productName);
std::string ThreeGpPlaceholder();

// Windows-1251 pages and texts. Paragraphs are UTF-8.
std::string HtmlPage(std::string_view title, std::span<const std::string> paragraphs);
std::string ManualPage(std::string_view model, std::string_view summary);
std::string ManualText(std::string_view model, std::string_view summary);
std::string ProgramReadme(std::string_view name, std::string_view description,
                          std::string_view howToInstall);

} // namespace disc::sample
