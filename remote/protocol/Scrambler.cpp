/*
 * Maps each printable character to another by multiplying and adding on a ring of 95, and back
 * with the inverse multiplier. The first stored letter tells the way back whether the text was
 * percent-encoded.
 */
#include "remote/protocol/Scrambler.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <random>

namespace {

// Changing any of these makes every saved password unreadable.
constexpr int AlphabetSize = 95;
constexpr int Multiplier = 37;
constexpr int InverseMultiplier = 18;
constexpr int Addend = 23;
constexpr char EncodedMark = '%';

// 37 * 18 = 666 = 7 * 95 + 1, so multiplying by both gives the index back.
static_assert(Multiplier * InverseMultiplier % AlphabetSize == 1);

int PasswordCharIndex(char c)
{
    return static_cast<unsigned char>(c) - ' ';
}

/// The alphabet is a ring: any index is on it.
char PasswordIndexChar(int index)
{
    return static_cast<char>(' ' + (index % AlphabetSize + AlphabetSize) % AlphabetSize);
}

char RandomPasswordLetter()
{
    return static_cast<char>('A' + std::random_device()() % 26);
}

} // namespace

std::string ScramblePassword(std::string_view password)
{
    const bool printable = std::ranges::all_of(password, [](char c) { return c >= ' ' && c <= '~'; });
    std::string text = printable ? std::string(password) : PercentEncoded(password, "");
    // 'A' has index 33: 37 * 33 + 23 = 1244, which is 9 on the ring, so ')' is stored.
    for (char& c : text)
        c = PasswordIndexChar(Multiplier * PasswordCharIndex(c) + Addend);
    return (printable ? RandomPasswordLetter() : EncodedMark) + text + RandomPasswordLetter();
}

std::string UnscramblePassword(std::string_view stored)
{
    // Two letters alone are what an empty password gives.
    if (stored.size() < 3)
        return {};
    std::string text(stored.substr(1, stored.size() - 2));
    for (char& c : text)
        c = PasswordIndexChar(InverseMultiplier * (PasswordCharIndex(c) - Addend));
    // The random letters run from A to Z, so none is taken for the mark.
    return stored.front() == EncodedMark ? PercentDecoded(text) : text;
}
