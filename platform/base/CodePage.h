// A document is bytes, shown and typed as Windows-1252. Every other text in the program is UTF-8.
#pragma once

#include <string>
#include <string_view>

/// The character that a document byte stands for. No two bytes share one.
char16_t ByteToUnicode(char byte);

/// A character as it goes into a document: its byte, or "&#N;" when the code page has none for it.
std::string EncodeCharacter(char32_t character);

/// UTF-8 as it goes into a document. A text that is not UTF-8 is taken to be Windows-1252 already.
std::string EncodeDocumentText(std::string_view text);

bool IsUtf8(std::string_view text);

/// The start of a text, never cut inside a character.
std::string FirstCharacters(std::string_view text, size_t count);

/// The HTML entity for a byte: "&lt;", "&eacute;", "&#161;". A blank gives "&nbsp;" and a hyphen "&shy;".
/// Empty for all other ASCII, for the codes 128 to 160, and for the multiplication and division signs.
std::string EntityOfByte(char byte);
