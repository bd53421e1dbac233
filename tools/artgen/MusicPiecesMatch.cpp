// The match's music: a driving theme for the ordinary pace, a fast and tense one for the end of a
// match, a brass fanfare for results and score tables, and a slow piano piece after a top-out.
#include "MusicPieces.h"
#include "MusicScore.h"

namespace {

// General MIDI programs.
enum Program {
  // The anonymous namespace keeps this enum apart from the one of the same name in the front end's
  // music, so each can list just the sounds its own pieces use.
  kPiano = 0,
  kMutedGuitar = 28,
  kSynthBass = 38,
  kSynthBass2 = 39,
  kViola = 41,
  kCello = 42,
  kPizzicato = 45,
  kTimpani = 47,
  kStrings = 48,
  kSlowStrings = 49,
  kSynthStrings = 50,
  kTrumpet = 56,
  kTuba = 58,
  kFrenchHorn = 60,
  kBrass = 61,
  kSquareLead = 80,
  kPolySynth = 90,
};

// Each composer returns through this, as none checks the score on the way. `error` is written on
// failure alone and may be null.
int Finish(const CScore& score, std::string* error) {
  if (!score.ok() && error) *error = score.error();
  return score.ok();
}

// A bar that leads into the next section: snare and toms over the kick.
const std::vector<DrumLine> kRockFill = {{kKick, "x.......x......."},
                                         {kSnare, "....x...x.x.xxxx"},
                                         {kHighTom, "......x........."},
                                         {kMidTom, ".......x........"},
                                         {kClosedHat, "x.x.x.x........."}};

}  // namespace

// A minor, 128 beats a minute: square lead over a muted-guitar arpeggio, octave synth bass and a
// rock beat; verse, chorus, verse, bridge, chorus. 48 bars.
int ComposeMatch(CMidiSong* song, std::string* error) {
  song->SetTitle("Match");
  song->SetTempo(0, 128);
  song->SetMeter(0, 4, 4);
  CScore s(song, 4, kTicksPerQuarter, 201);
  const int lead = song->AddTrack("Lead", 0, kSquareLead, 88, 64, 50);
  const int strings = song->AddTrack("Synth strings", 1, kSynthStrings, 76, 90, 70);
  const int arp = song->AddTrack("Guitar", 2, kMutedGuitar, 84, 38, 40);
  const int bass = song->AddTrack("Bass", 3, kSynthBass, 100, 64, 10);
  const int pad = song->AddTrack("Pad", 4, kPolySynth, 70, 54, 70);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 92, 64, 30);

  const char* verseChords = "Am F C G Am F G E";
  const char* chorusChords = "F G Em Am F G E E";
  // The sections add up to 4 + 5 * 8 + 4 = 48 bars. Their starts appear again in the melody,
  // pattern and drum calls, so a section that changes length moves all that follow it.
  s.Chords(0, "Am F C G");                // 0-3 introduction
  s.Chords(4, verseChords);               // 4-11 verse
  s.Chords(12, chorusChords);             // 12-19 chorus
  s.Chords(20, verseChords);              // 20-27 verse
  s.Chords(28, "Dm Am Dm E Dm Am Bb E");  // 28-35 bridge
  s.Chords(36, chorusChords);             // 36-43 chorus
  s.Chords(44, "Am F E Am");              // 44-47 ending

  // The first bar counts 0.5 + 0.5 + 0.5 + 1 + 0.5 + 1 = 4 quarters. G#5 in the last bar is the
  // third of the E chord, which pulls back to A minor.
  const char* verse =
      "A4e C5e E5e A5q G5e E5q | F5q. E5e C5h | G4e C5e E5e G5q F5e E5q | D5q. B4e G4h |"
      "A4e C5e E5e A5q B5e C6q | A5q. G5e F5h | G5e F5e E5e D5e B4q D5q | E5h G#5h |";
  const char* chorus =
      "C6q. A5e F5q A5q | B5q. G5e D5q G5q | E5e G5e B5q. A5e G5q | A5h. rq |"
      "C6q. A5e F5q C6q | D6q. B5e G5q D6q | E6q. D6e B5q G#5q | B5h G#5h |";
  // Accidentals are written on each note, as no key is set: Bb5 in the seventh bar goes with the
  // Bb chord, and the plain B5 after it is the fifth of E.
  const char* bridge =
      "F5h. E5q | E5h C5h | D5q F5q A5q D6q | B5h. G#5q | A5h. F5q | E5h A5h | F5q Bb5q D6q. C6e | B5w |";
  s.Melody(lead, 4, verse, 92);
  s.Melody(lead, 12, chorus, 100);
  s.Melody(lead, 20, verse, 96);
  // The synth strings play the tune in bars 20-27 and turn to chords at 28. The two spans must
  // stay apart, because AddNote cuts a note short when its pitch is struck again on the same
  // track.
  s.Melody(strings, 20, verse, 62, -12);
  s.Melody(lead, 28, bridge, 90);
  s.Melody(lead, 36, chorus, 104);
  s.Melody(lead, 44, "A5h E5h | F5h C5h | B4h G#4h | A4w |", 94);

  // Sixteen characters divide the bar into sixteenths; the eight of the bass figures below are
  // eighths.
  s.Pattern(arp, 0, 47, "0123212301232123", 57, 60, 60);
  // The bass has two sparse bars, then the busy figure for 45 bars, 2 to 46, and one last note in
  // bar 47.
  s.Pattern(bass, 0, 2, "R---R---", 33, 90, 90);
  s.Pattern(bass, 2, 45, "RRORRRFR", 33, 92, 80);
  s.Pattern(bass, 47, 1, "R-------", 33, 96, 100);
  // The pad plays in the two choruses, 12-19 and 36-43, and the strings take over in the bridge
  // between them.
  s.Pad(pad, 12, 8, 55, 72, 3, 54);
  s.Pad(strings, 28, 8, 52, 76, 4, 64);
  s.Pad(pad, 36, 8, 55, 72, 3, 58);
  s.Pattern(pad, 47, 1, "C-------", 57, 70, 100);

  const std::vector<DrumLine> hats = {{kClosedHat, "x.x.x.x.x.x.x.x."}};
  const std::vector<DrumLine> groove = {
      {kKick, "x.......x.x....."}, {kSnare, "....x.......x..."}, {kClosedHat, "x.x.x.x.x.x.x.x."}};
  // Compared with the groove, this adds a kick on step 6, counted from 0, and fills the hats up to
  // sixteenths.
  const std::vector<DrumLine> drive = {
      {kKick, "x.....x.x.x....."}, {kSnare, "....X.......X..."}, {kClosedHat, "xoxoxoxoxoxoxoxo"}};
  // The snare moves from steps 4 and 12, beats two and four, to step 8, beat three. The music
  // seems to run at half the pace while the tempo stays as it is.
  const std::vector<DrumLine> halfTime = {
      {kKick, "x...........x..."}, {kSnare, "........X......."}, {kRide, "x.x.x.x.x.x.x.x."}};
  s.Drums(drums, 0, 2, hats, 70);
  s.Drums(drums, 2, 1, groove, 72);
  s.Drums(drums, 3, 1, kRockFill, 74);
  // Visits 4, 12, 20, 28 and 36, the five sections of eight bars. They get groove, drive, groove,
  // halfTime and drive, each for seven bars with a fill in the eighth. Bar 44 is left to the
  // ending, which has no fill.
  for (int section = 4; section < 44; section += 8) {
    const std::vector<DrumLine>& beat =
        section == 28 ? halfTime : (section == 12 || section == 36 ? drive : groove);
    s.Drums(drums, section, 7, beat, 76);
    s.Drums(drums, section + 7, 1, kRockFill, 78);
    s.Hit(drums, section, 0, 1, kCrash, 100);
  }
  // Three bars, 44 to 46; the last bar has only the crash and kick below.
  s.Drums(drums, 44, 3, groove, 76);
  s.Hit(drums, 44, 0, 1, kCrash, 100);
  s.Hit(drums, 47, 0, 1, kCrash, 110);
  s.Hit(drums, 47, 0, 1, kKick, 110);
  return Finish(s, error);
}

// E minor with a Phrygian F, 168 beats a minute: brass over string ostinato, timpani and pulsing
// bass, hats in sixteenths; a long-note bridge that builds to the last return. 56 bars.
int ComposePressure(CMidiSong* song, std::string* error) {
  song->SetTitle("Pressure");
  song->SetTempo(0, 168);
  song->SetMeter(0, 4, 4);
  CScore s(song, 4, kTicksPerQuarter, 202);
  const int brass = song->AddTrack("Brass", 0, kBrass, 116, 64, 50);
  const int ostinato = song->AddTrack("Violas", 1, kViola, 104, 40, 50);
  const int pizz = song->AddTrack("Pizzicato", 2, kPizzicato, 106, 92, 40);
  const int timpani = song->AddTrack("Timpani", 3, kTimpani, 96, 64, 50);
  const int bass = song->AddTrack("Bass", 4, kSynthBass2, 92, 64, 10);
  const int horns = song->AddTrack("Horns", 5, kFrenchHorn, 80, 80, 60);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 88, 64, 30);

  // Both eight-bar lines end on B or B7, the dominant, so whichever section follows can start from
  // E minor or move away from it.
  const char* aChords = "Em F Em D Em F G B";
  const char* bChords = "C D Em Em C D B B7";
  s.Chords(0, "Em F Em F");             // 0-3 introduction
  s.Chords(4, aChords);                 // 4-11 A
  s.Chords(12, aChords);                // 12-19 A
  s.Chords(20, bChords);                // 20-27 B
  s.Chords(28, "Am Em Am Em F F B B");  // 28-35 bridge
  s.Chords(36, aChords);                // 36-43 A
  s.Chords(44, bChords);                // 44-51 B
  s.Chords(52, "Em F Em Em");           // 52-55 ending

  // F5 goes with the F chord and F#5 with D, so the sharp has to be checked against the chord of
  // the bar. D#5 in the last bar is the third of B.
  const char* themeA =
      "E5q. B4e E5q G5q | F5h. E5e C5e | B4h re B4e E5e G5e | F#5q. E5e D5h |"
      "E5q. B4e E5q G5q | A5h. G5e F5e | G5q. F#5e D5q B4q | D#5h F#5h |";
  const char* themeB =
      "G5q. E5e C5q E5q | F#5q. D5e A4q D5q | E5e F#5e G5q. F#5e E5q | B4h. rq |"
      "G5q. E5e C5q G5q | A5q. F#5e D5q A5q | B5h. A5q | F#5h D#5h |";
  // The notes last a half or a whole bar over Am Em Am Em F F B B. F5 in the sixth bar and F#5 in
  // the seventh mark the step from F to B.
  const char* bridge = "C5w | B4w | E5w | G5w | A5h C6h | A5h F5h | F#5w | D#5h B4h |";
  s.Melody(brass, 4, themeA, 90);
  s.Melody(brass, 12, themeA, 96);
  // The horns change roles: this tune in 12-19, chords in 20-35, and a tune again in 44-51. The
  // spans meet without overlapping, so the parts do not cut each other's notes.
  s.Melody(horns, 12, themeA, 66, -12);
  s.Melody(brass, 20, themeB, 98);
  s.Melody(brass, 28, bridge, 84);
  s.Melody(brass, 36, themeA, 100);
  s.Melody(brass, 44, themeB, 104);
  s.Melody(horns, 44, themeB, 70, -12);
  // The last bar is one beat of E4 and three of rest: 1 + 1 + 2 = 4.
  s.Melody(brass, 52, "E5h B4h | F5h C5h | B4w | E4q rq rh |", 98);

  // Runs through all sections, the bridge included, up to bar 54, so it is the thread that holds
  // the piece together.
  s.Pattern(ostinato, 0, 55, "01020103", 52, 70, 55);
  s.Pattern(ostinato, 55, 1, "0.......", 52, 90, 50);
  s.Pattern(pizz, 12, 40, "3.2.1.2.", 64, 66, 40);
  // The timpani follow the form: three strokes a bar up to 27, one a bar in 28-33, then all
  // sixteen steps in 34 and 35 as a roll into the last return at 36.
  s.Pattern(timpani, 0, 28, "R.......R.....R.", 40, 90, 60);
  s.Pattern(timpani, 28, 6, "R...............", 40, 84, 90);
  s.Pattern(timpani, 34, 2, "RRRRRRRRRRRRRRRR", 40, 70, 90);
  s.Pattern(timpani, 36, 19, "R.......R.....R.", 40, 94, 60);
  s.Pattern(timpani, 55, 1, "R...............", 40, 110, 100);
  // Enters at bar 2 together with the hats, so the introduction builds up in two steps.
  s.Pattern(bass, 2, 53, "RRRRRRRR", 40, 84, 60);
  s.Pattern(bass, 55, 1, "R.......", 40, 100, 80);
  s.Pad(horns, 20, 8, 55, 70, 3, 60);
  s.Pad(horns, 28, 8, 52, 70, 3, 64);

  const std::vector<DrumLine> tension = {
      {kKick, "x..x..x.x..x..x."}, {kSnare, "....x.......x..."}, {kClosedHat, "xoxoxoxoxoxoxoxo"}};
  // The low tom takes over the exact rhythm of the kick in `tension`, so the pulse goes on through
  // the bridge while kick and snare drop out.
  const std::vector<DrumLine> toms = {{kLowTom, "x..x..x.x..x..x."}, {kClosedHat, "x...x...x...x..."}};
  s.Drums(drums, 2, 2, {{kClosedHat, "xoxoxoxoxoxoxoxo"}}, 66);
  // The list leaves out 28, because the bridge has its own drums below. In each section seven bars
  // of beat and a fill make the eight.
  for (int section : {4, 12, 20, 36, 44}) {
    s.Drums(drums, section, 7, tension, 78);
    s.Drums(drums, section + 7, 1, kRockFill, 80);
    s.Hit(drums, section, 0, 1, kCrash, 100);
  }
  s.Drums(drums, 28, 6, toms, 74);
  // Two bars of sixteenths, about 89 ms apart at this tempo (60000 / 168 / 4). The marks go from o
  // through x to X, in step with the timpani roll.
  s.Drums(drums, 34, 1, {{kSnare, "oooooooooooooooo"}}, 80);
  s.Drums(drums, 35, 1, {{kSnare, "xxxxxxxxXXXXXXXX"}}, 80);
  s.Drums(drums, 52, 3, tension, 78);
  s.Hit(drums, 52, 0, 1, kCrash, 100);
  s.Hit(drums, 55, 0, 1, kCrash, 112);
  s.Hit(drums, 55, 0, 1, kKick, 112);
  return Finish(s, error);
}

// D major, 112 beats a minute: a trumpet fanfare and tune over brass chords, strings, horns,
// timpani and a marching snare. 40 bars.
int ComposeVictory(CMidiSong* song, std::string* error) {
  song->SetTitle("Victory");
  song->SetTempo(0, 112);
  song->SetMeter(0, 4, 4);
  CScore s(song, 4, kTicksPerQuarter, 203);
  const int trumpet = song->AddTrack("Trumpet", 0, kTrumpet, 100, 64, 60);
  const int horns = song->AddTrack("Horns", 1, kFrenchHorn, 68, 44, 60);
  const int brass = song->AddTrack("Brass", 2, kBrass, 112, 84, 50);
  const int strings = song->AddTrack("Strings", 3, kStrings, 52, 96, 70);
  const int timpani = song->AddTrack("Timpani", 4, kTimpani, 96, 64, 50);
  const int tuba = song->AddTrack("Tuba", 5, kTuba, 90, 56, 30);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 84, 64, 50);

  const char* aChords = "D G D A D G Em/A D";
  const char* bChords = "G A F#m Bm G A Bm/G A";
  // G and A share bar 2, and the fanfare follows them: B5 and D6 belong to G, C#6 and E6 to A.
  s.Chords(0, "D D G/A D");  // 0-3 fanfare
  s.Chords(4, aChords);      // 4-11 A
  s.Chords(12, bChords);     // 12-19 B
  s.Chords(20, aChords);     // 20-27 A
  s.Chords(28, bChords);     // 28-35 B
  s.Chords(36, "G A D D");   // 36-39 ending

  // The s is a sixteenth, so D5e. D5s is 0.75 + 0.25, one beat. Two of those and the half note
  // fill the first bar.
  const char* fanfare = "D5e. D5s D5e. D5s A5h | F#5q. E5e D5h | B5q D6q C#6q E6q | D6h. rq |";
  // The seventh bar lies over Em/A: G5 starts the Em half, and E5 and C#5 fall in the A half
  // before the D close.
  const char* themeA =
      "A4q D5q F#5q. E5e | D5q B4q G5h | F#5q. E5e D5q A5q | E5h C#5q E5q |"
      "A4q D5q F#5q. G5e | A5q B5q D6h | G5q. F#5e E5q C#5q | D5w |";
  const char* themeB =
      "B5q. A5e G5q B5q | C#6q. B5e A5h | A5q. F#5e C#5q F#5q | D5h F#5h |"
      "G5q. F#5e G5q B5q | A5q. G5e A5q C#6q | D6q B5q B5q G5q | A5h E5h |";
  s.Melody(trumpet, 0, fanfare, 104);
  s.Melody(trumpet, 4, themeA, 94);
  s.Melody(trumpet, 12, themeB, 98);
  s.Melody(trumpet, 20, themeA, 100);
  // The horns play the tune in this section only. Their chords below stop at bar 19 and start
  // again at 28 to leave it free.
  s.Melody(horns, 20, themeA, 70, -12);
  s.Melody(trumpet, 28, themeB, 104);
  s.Melody(trumpet, 36, "B5h D6h | C#6h E6h | D6w | D6q rq rh |", 106);

  // The brass is busiest in the fanfare, plays three chords a bar under the themes, two in the
  // ending and a single one in bar 39.
  s.Pattern(brass, 0, 4, "C..C..C.C-------", 57, 84, 90);
  s.Pattern(brass, 4, 32, "C.....C.C...C...", 57, 80, 70);
  s.Pattern(brass, 36, 3, "C-------C-------", 57, 80, 95);
  s.Pattern(brass, 39, 1, "C...............", 57, 100, 95);
  s.Pad(horns, 4, 16, 53, 69, 3, 58);
  s.Pad(horns, 28, 11, 53, 69, 3, 62);
  // Thirty-five bars from bar 4 end with bar 38, like the horn chords, so no pad is held into the
  // final stroke.
  s.Pad(strings, 4, 35, 62, 81, 4, 54);
  s.Pattern(tuba, 0, 39, "R---F---", 38, 84, 90);
  s.Pattern(tuba, 39, 1, "R...............", 38, 96, 90);
  // The timpani have the fanfare almost to themselves, as the march starts at bar 4. Bar 2 marks
  // the change from G to A with its two strokes, and bar 3 is a roll into the theme.
  s.Pattern(timpani, 0, 2, "R...R...R...RRRR", 38, 88, 70);
  s.Pattern(timpani, 2, 1, "R.......F.......", 38, 88, 70);
  s.Pattern(timpani, 3, 1, "RRRRRRRRRRRRRRRR", 38, 76, 90);
  s.Pattern(timpani, 4, 32, "R.......F.......", 38, 84, 70);
  s.Pattern(timpani, 36, 3, "R...R...RRRRRRRR", 38, 84, 80);
  s.Pattern(timpani, 39, 1, "R...............", 38, 110, 100);

  const std::vector<DrumLine> march = {{kBassDrum, "x.......x......."}, {kSnare, "x.oox.o.x.oox.o."}};
  s.Drums(drums, 4, 32, march, 70);
  s.Drums(drums, 36, 3, march, 76);
  // One crash at each section start and one on the last bar, where 116 in place of 96 makes it the
  // strongest.
  for (int bar : {0, 4, 12, 20, 28, 36, 39}) s.Hit(drums, bar, 0, 1, kCrash, bar == 39 ? 116 : 96);
  s.Hit(drums, 39, 0, 1, kBassDrum, 116);
  return Finish(s, error);
}

// A minor, 72 beats a minute: a slow piano piece with cello and, later, strings; a last phrase
// that comes to rest. 28 bars.
int ComposeGameOver(CMidiSong* song, std::string* error) {
  song->SetTitle("Game over");
  song->SetTempo(0, 72);
  song->SetMeter(0, 4, 4);
  CScore s(song, 4, kTicksPerQuarter, 204);
  // The two hands are separate tracks on separate channels, though both use the piano, so that
  // each has its own volume and pan.
  const int melody = song->AddTrack("Piano", 0, kPiano, 127, 70, 60);
  const int left = song->AddTrack("Piano left hand", 1, kPiano, 104, 54, 60);
  const int strings = song->AddTrack("Strings", 2, kSlowStrings, 68, 90, 80);
  const int cello = song->AddTrack("Cello", 3, kCello, 62, 44, 60);
  const int drums = song->AddTrack("Percussion", kDrumChannel, 0, 90, 64, 60);

  // Dm/E is one bar, so the line makes eight. In the tune its first half has F5 and D5, its second
  // B4 and G#4, both notes of E.
  const char* aChords = "Am Em F C Dm Am Dm/E Am";
  s.Chords(0, "Am F");                      // 0-1 introduction
  s.Chords(2, aChords);                     // 2-9 A
  s.Chords(10, "F G Em Am F G Esus4/E E");  // 10-17 B
  s.Chords(18, aChords);                    // 18-25 A
  s.Chords(26, "F Am");                     // 26-27 ending

  const char* themeA =
      "E5h. C5e D5e | B4h. G4q | A4q. C5e F5h | E5h. rq |"
      "F5q. E5e D5q A4q | C5h E5h | F5q D5q B4q G#4q | A4w |";
  // The seventh bar holds A5 over Esus4 and drops to G#5 as the chord becomes E: the fourth
  // resolves to the third. Moving either change would break that.
  const char* themeB =
      "C5q F5q A5q. G5e | G5h. D5q | E5q G5q B5q. A5e | A5h. E5q |"
      "C6h. A5q | B5h. G5q | A5h G#5h | B5h. rq |";
  s.Melody(melody, 2, themeA, 92);
  s.Melody(melody, 10, themeB, 100);
  s.Melody(melody, 18, themeA, 96);
  s.Melody(melody, 26, "C5h A4h | A4w |", 86);

  // Plays from the first bar, and alone until the melody and cello enter at bar 2.
  s.Pattern(left, 0, 27, "01234321", 45, 70, 200);
  s.Pattern(left, 27, 1, "C-------", 45, 68, 100);
  // A figure of one character makes a single step of the whole bar, so the cello changes once a
  // bar.
  s.Pattern(cello, 2, 25, "R", 36, 66, 100);
  s.Pattern(cello, 27, 1, "R", 33, 60, 100);
  // Eighteen bars from bar 10 reach the last bar, so the strings stay for the second A, unlike the
  // percussion.
  s.Pad(strings, 10, 18, 57, 72, 3, 56);
  // Only the B section has a beat, bars 10 to 17; after it the one remaining stroke is the ride
  // bell in bar 27.
  s.Drums(drums, 10, 8, {{kKick, "o.......o......."}, {kRideBell, "....o.......o..."}}, 84);
  s.Hit(drums, 27, 0, 1, kRideBell, 56);
  return Finish(s, error);
}
