#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace disc::sample {

struct Note {
    int pitch;      // MIDI note number; -1 for a rest
    int sixteenths; // length
};

struct Melody {
    int tempo = 120; // quarter notes per minute
    int program = 0; // General MIDI instrument, 0 to 127
    std::vector<Note> notes;
};

// Reads the notation used in the catalogue table: space-separated tokens, "T120" tempo,
// "P21" instrument, "E5:2" the note E of octave 5 (C4 is middle C) for two sixteenths, "C#4"
// and "Bb3" with accidentals, "R:4" a rest. Without ":n" a note is as long as the previous
// one. Throws std::invalid_argument on a malformed token.
Melody ParseMelody(std::string_view notation);

// True for the black keys of a keyboard (C#, D#, F#, G#, A#), which a stave shows as sharps.
bool IsBlackKey(int pitch);

// A type 0 Standard MIDI File with one track that plays the melody.
std::string MidiFile(const Melody& melody, std::string_view trackName);

} // namespace disc::sample
