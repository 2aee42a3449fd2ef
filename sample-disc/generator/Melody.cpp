/*
 * Turns the catalogue's text notation into a Melody, and a Melody into Standard MIDI File bytes.
 * ParseMelody splits the text into tokens, and ParseNumber and ParsePitch check each one. MidiFile
 * writes one track of meta events, a program change and note on/off pairs through the
 * variable-length and big-endian writers, then wraps it in the MThd header.
 */
#include "sample-disc/generator/Melody.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace disc::sample {

namespace {

constexpr int kTicksPerQuarter = 96;
constexpr int kTicksPerSixteenth = kTicksPerQuarter / 4;
constexpr int kGapTicks = 4; // a short breath between notes keeps repeated notes apart
constexpr int kVelocity = 96;

int ParseNumber(std::string_view digits, std::string_view token) {
    if (digits.empty())
        throw std::invalid_argument("melody token without a number: " + std::string(token));
    int value = 0;
    for (const char c : digits) {
        // The bound is checked before multiplying, so value stays below about 100,010 and cannot
        // overflow; only plain digits pass, so no number is negative.
        if (c < '0' || c > '9' || value > 10000)
            throw std::invalid_argument("bad number in melody token: " + std::string(token));
        value = value * 10 + (c - '0');
    }
    return value;
}

int ParsePitch(std::string_view name, std::string_view token) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note name: " + std::string(token));
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    const int octave = ParseNumber(name.substr(i), token);
    // Puts C4 at 12 × 5 + 0 = 60; an accidental may cross the octave boundary, so Cb4 is 59 and
    // B#3 is 60.
    const int pitch = 12 * (octave + 1) + semitone;
    if (pitch < 0 || pitch > 127)
        throw std::invalid_argument("note out of range: " + std::string(token));
    return pitch;
}

void AppendVariableLength(std::string& out, uint32_t value) {
    char bytes[5];
    int n = 0;
    // Seven-bit groups are gathered least significant first, with the continuation bit on every
    // group but the lowest, then emitted in reverse: 200 becomes 0x81 0x48.
    bytes[n++] = static_cast<char>(value & 0x7F);
    while ((value >>= 7) != 0)
        bytes[n++] = static_cast<char>(0x80 | (value & 0x7F));
    while (n > 0)
        out.push_back(bytes[--n]);
}

void AppendBigEndian(std::string& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendEvent(std::string& track, uint32_t delta, std::initializer_list<int> bytes) {
    AppendVariableLength(track, delta);
    for (const int b : bytes)
        track.push_back(static_cast<char>(b));
}

} // namespace

Melody ParseMelody(std::string_view notation) {
    Melody melody;
    // Carried from note to note so a token without ":n" reuses the last length; four sixteenths
    // until one is given.
    int length = 4;
    size_t pos = 0;
    while (pos < notation.size()) {
        const size_t end = std::min(notation.find(' ', pos), notation.size());
        const std::string_view token = notation.substr(pos, end - pos);
        // Moves past the space, or one beyond the end, which ends the loop; doubled spaces give
        // empty tokens that are skipped.
        pos = end + 1;
        if (token.empty())
            continue;
        if (token[0] == 'T') {
            melody.tempo = ParseNumber(token.substr(1), token);
            continue;
        }
        if (token[0] == 'P') {
            melody.program = ParseNumber(token.substr(1), token);
            if (melody.program > 127)
                throw std::invalid_argument("instrument out of range: " + std::string(token));
            continue;
        }
        const size_t colon = token.find(':');
        const std::string_view name = token.substr(0, colon);
        if (colon != std::string_view::npos)
            length = ParseNumber(token.substr(colon + 1), token);
        if (length == 0)
            throw std::invalid_argument("note of no length: " + std::string(token));
        const int pitch = name == "R" ? -1 : ParsePitch(name, token);
        melody.notes.push_back({pitch, length});
    }
    // MidiFile divides by the tempo, so zero is refused here.
    if (melody.tempo == 0)
        throw std::invalid_argument("melody tempo of zero");
    return melody;
}

bool IsBlackKey(int pitch) {
    static constexpr bool kBlack[12] = {false, true,  false, true,  false, false,
                                        true,  false, true,  false, true,  false};
    // The double modulo maps negative numbers such as the rest's -1 into 0 to 11 (-1 gives 11, a
    // white key).
    return kBlack[((pitch % 12) + 12) % 12];
}

std::string MidiFile(const Melody& melody, std::string_view trackName) {
    std::string track;
    AppendVariableLength(track, 0);
    track += "\xFF\x03";
    AppendVariableLength(track, static_cast<uint32_t>(trackName.size()));
    track += trackName;
    // At 120 quarters per minute this is 500,000 microseconds, written as the three-byte tempo
    // meta event.
    const uint32_t microsPerQuarter = 60'000'000u / static_cast<uint32_t>(melody.tempo);
    AppendEvent(track, 0, {0xFF, 0x51, 0x03});
    AppendBigEndian(track, microsPerQuarter, 3);
    AppendEvent(track, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8}); // 4/4
    AppendEvent(track, 0, {0xC0, melody.program});

    uint32_t pending = 0; // ticks since the last event
    for (const Note& note : melody.notes) {
        const auto ticks = static_cast<uint32_t>(note.sixteenths * kTicksPerSixteenth);
        if (note.pitch < 0) {
            pending += ticks;
            continue;
        }
        // Rests only lengthen the delta before the next note-on. Each note is cut short by
        // kGapTicks, and that gap becomes the delay to the next event: a two-sixteenth note of 48
        // ticks ends at 44, and the next note starts 4 ticks later.
        AppendEvent(track, pending, {0x90, note.pitch, kVelocity});
        AppendEvent(track, ticks - kGapTicks, {0x80, note.pitch, 0x40});
        pending = kGapTicks;
    }
    AppendEvent(track, pending, {0xFF, 0x2F, 0x00});

    std::string file = "MThd";
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 0, 2); // format 0
    AppendBigEndian(file, 1, 2); // one track
    AppendBigEndian(file, kTicksPerQuarter, 2);
    file += "MTrk";
    // The chunk length is known only once every event is appended, which is why the track is built
    // before the file.
    AppendBigEndian(file, static_cast<uint32_t>(track.size()), 4);
    file += track;
    return file;
}

} // namespace disc::sample
