// The front end's and the table games' music: a calm main menu, a swing for the card tables, a
// quiet 6/8 for the pages and the editor, and a waltz for dominoes and checkers.
#include "MusicPieces.h"
#include "MusicScore.h"

namespace {

// General MIDI programs.
enum Program {
  // The numbers count from 0, because AddTrack puts them straight into the program change byte;
  // General MIDI tables that count from 1 show each sound one higher, so the flute is 73 here and
  // 74 there.
  kPiano = 0,
  kElectricPiano = 4,
  kCelesta = 8,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kAccordion = 21,
  kNylonGuitar = 24,
  kAcousticBass = 32,
  kFingerBass = 33,
  kCello = 42,
  kPizzicato = 45,
  kHarp = 46,
  kStrings = 48,
  kChoir = 52,
  kTuba = 58,
  kClarinet = 71,
  kFlute = 73,
};

// The score calls before this go unchecked, so it is here that a fault in the score turns into a 0
// result. The reason is copied only on failure and only if the caller passed a string.
int Finish(const CScore& score, std::string* error) {
  if (!score.ok() && error) *error = score.error();
  return score.ok();
}

}  // namespace

// F major, 96 beats a minute: flute over electric piano, soft strings and brushes. 32 bars.
int ComposeMainMenu(CMidiSong* song, std::string* error) {
  song->SetTitle("Main menu");
  song->SetTempo(0, 96);
  song->SetMeter(0, 4, 4);
  // Four beats of 480 ticks make a bar of 1920. The meter event above is a separate call, so the
  // two have to be changed together.
  CScore s(song, 4, kTicksPerQuarter, 100);
  // Each track has its own channel, since program, volume, pan and reverb belong to the channel in
  // MIDI and two tracks on one would overwrite each other's setup.
  const int flute = song->AddTrack("Flute", 0, kFlute, 100, 72, 60);
  const int vibes = song->AddTrack("Vibraphone", 1, kVibraphone, 80, 52, 60);
  const int keys = song->AddTrack("Electric piano", 2, kElectricPiano, 88, 44, 50);
  const int strings = song->AddTrack("Strings", 3, kStrings, 50, 84, 70);
  const int bass = song->AddTrack("Bass", 4, kFingerBass, 96, 64, 20);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 96, 64, 40);

  // A slash puts two chords into one bar, so C7sus4/C7 is bar 3 alone and the line still makes
  // four bars.
  s.Chords(0, "Fmaj7 Dm7 Bbmaj7 C7sus4/C7");                  // 0-3 introduction
  s.Chords(4, "Fmaj7 Dm7 Bbmaj7 C Fmaj7 Dm7 Gm7 C7");         // 4-11 A
  s.Chords(12, "Bbmaj7 C Am7 Dm7 Gm7 Am7 Bbmaj7 C7sus4/C7");  // 12-19 B
  // The return packs Gm7 and C7 into its seventh bar, where the first A gives them a bar each.
  // That leaves the eighth bar for a close on Fmaj7.
  s.Chords(20, "Fmaj7 Dm7 Bbmaj7 C Fmaj7 Dm7 Gm7/C7 Fmaj7");  // 20-27 A again
  s.Chords(28, "Bbmaj7 C7 Fmaj7 Fmaj7");                      // 28-31 ending

  // A note is a pitch, an octave and a length: e, q, h and w are eighth, quarter, half and whole,
  // and a dot adds half. Each bar must come to four quarters, as A4q C5q F5q. E5e does: 1 + 1 +
  // 1.5 + 0.5.
  const char* themeA =
      "A4q C5q F5q. E5e | D5h. C5q | D5q F5q A5q. G5e | G5h E5q C5q |"
      "A4q C5q F5q. E5e | D5h. F5q | Bb5q A5q G5q F5q | E5h C5h |";
  // The r is a rest, and it counts towards the bar. The last bar moves from F5 to E5 just as
  // C7sus4 gives way to C7, so the suspended fourth falls to the third.
  const char* themeB =
      "F5e G5e A5q. G5e F5q | E5q. D5e C5h | C5e D5e E5q. D5e C5q | A4h. rq |"
      "Bb4e C5e D5q. C5e Bb4q | A4q. G4e A4q C5q | D5q. C5e D5q F5q | F5h E5h |";
  // The seventh bar ends on E5 instead of F5 to fit its C7 half, and the long F5 then closes the
  // tune.
  const char* themeA2 =
      "A4q C5q F5q. E5e | D5h. C5q | D5q F5q A5q. G5e | G5h E5q C5q |"
      "A4q C5q F5q. E5e | D5h. F5q | Bb5q A5q G5q E5q | F5w |";
  const char* ending = "D5h C5h | Bb4h G4h | A4w | F4w |";
  s.Melody(flute, 4, themeA, 92);
  s.Melody(flute, 12, themeB, 88);
  s.Melody(flute, 20, themeA2, 94);
  // The vibraphone plays along with the flute in the return and has the ending to itself, as the
  // flute has nothing after bar 27.
  s.Melody(vibes, 20, themeA2, 64, -12);
  s.Melody(vibes, 28, ending, 72);

  // The first bar is followed by the number of bars: 31 from bar 0 run to bar 30, and bar 31 gets
  // its own figure. Until bar 4 this part plays alone.
  s.Pattern(keys, 0, 31, "01234321", 53, 58, 170);
  s.Pattern(keys, 31, 1, "C-------", 53, 56, 100);
  s.Pad(strings, 12, 20, 60, 77, 3, 44);
  s.Pattern(bass, 4, 27, "R---F---|R---F-R-", 36, 86, 95);
  s.Pattern(bass, 31, 1, "R-------", 36, 80, 100);

  const std::vector<DrumLine> brushes = {
      {kKick, "x.......x.x....."}, {kSideStick, "....x.......x..."}, {kClosedHat, "o.o.o.o.o.o.o.o."}};
  const std::vector<DrumLine> lifted = {
      {kKick, "x.......x.x....."}, {kSideStick, "....x.......x..."}, {kRide, "x.o.x.o.x.o.x.o."}};
  const std::vector<DrumLine> turn = {
      {kKick, "x.......x......."}, {kSideStick, "....x.....x.x.x."}, {kClosedHat, "o.o.o.o.o.o.o.o."}};
  // These calls cover bars 4-11, 12-18, 19, 20-27 and 28-30 without overlap, with the busier
  // `turn` leading into the return. Bar 31 has just the single ride stroke below.
  s.Drums(drums, 4, 8, brushes, 66);
  s.Drums(drums, 12, 7, lifted, 68);
  s.Drums(drums, 19, 1, turn, 70);
  s.Drums(drums, 20, 8, lifted, 70);
  s.Drums(drums, 28, 3, brushes, 56);
  s.Hit(drums, 20, 0, 1, kCrash, 84);
  s.Hit(drums, 31, 0, 1, kRide, 60);
  return Finish(s, error);
}

// F major swing, 104 beats a minute: vibraphone tune, piano comping, walking bass, ride cymbal,
// a 32-bar song form (A A B A) after a short introduction. 38 bars.
int ComposeCards(CMidiSong* song, std::string* error) {
  song->SetTitle("Card tables");
  song->SetTempo(0, 104);
  song->SetMeter(0, 4, 4);
  CScore s(song, 4, kTicksPerQuarter, 104);
  s.SetSwing(1);
  const int vibes = song->AddTrack("Vibraphone", 0, kVibraphone, 104, 76, 55);
  const int piano = song->AddTrack("Piano", 1, kPiano, 84, 48, 45);
  const int bass = song->AddTrack("Acoustic bass", 2, kAcousticBass, 104, 64, 25);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 110, 64, 40);

  // The two versions differ in their last two bars: this one turns back to the start through D7
  // and C7, the other rests on F6.
  const char* aChords = "Fmaj7 D7 Gm7 C7 Am7/D7 Gm7/C7 F6/D7 Gm7/C7";
  const char* a2Chords = "Fmaj7 D7 Gm7 C7 Am7/D7 Gm7/C7 F6 F6";
  s.Chords(0, "Gm7/C7 Am7/D7 Gm7/C7 Gm7/C7");                   // 0-3 introduction
  s.Chords(4, aChords);                                         // 4-11 A
  s.Chords(12, a2Chords);                                       // 12-19 A
  s.Chords(20, "Cm7/F7 Bbmaj7 Bbm7/Eb7 Am7 Dm7/G7 Gm7 G7 C7");  // 20-27 B
  s.Chords(28, a2Chords);                                       // 28-35 A
  s.Chords(36, "Gm7/C7 Fmaj7");                                 // 36-37 ending

  // Six bars shared by both endings. The text closes with a bar sign, so an ending appended to it
  // starts a fresh bar.
  const char* tuneStart =
      "re C5e A4e C5e E5q. D5e | C5q A4q F#4h | G4e A4e Bb4e D5e F5q. E5e | E5q C5q Bb4q G4q |"
      "A4e C5e E5e G5e F#5q D5q | F5e D5e Bb4e G4e E5q C5q |";
  // F#4 falls in the D7 half of its bar, where it is the third of the chord.
  const std::string a1 = std::string(tuneStart) + "D5q C5q C5e A4e F#4e A4e | Bb4q. G4e E4q G4q |";
  const std::string a2 = std::string(tuneStart) + "A4q C5q D5q F5q | F5h. rq |";
  // The flats follow the chords: Eb5 is the minor third of Cm7 and Db5 that of Bbm7, while B4 is
  // the major third of G7.
  const char* bridge =
      "Eb5e D5e C5e Bb4e A4q C5q | D5h. rq | Db5e C5e Bb4e F4e G4q Db5q | C5q. A4e E4h |"
      "F4e A4e C5e E5e D5q B4q | Bb4q. A4e G4h | B4e D5e F5e A5e G5q F5q | E5h. rq |";
  s.Melody(vibes, 4, a1.c_str(), 90);
  s.Melody(vibes, 12, a2.c_str(), 90);
  s.Melody(vibes, 20, bridge, 94);
  s.Melody(vibes, 28, a2.c_str(), 92);
  s.Melody(vibes, 36, "D5q Bb4q E4q G4q | F4w |", 86);

  // The bar sign separates two figures of eight eighths each. The bridge, bars 20 to 27, has a
  // pair of its own.
  s.Pattern(piano, 0, 20, "C..C.C..|C.C...C.", 53, 62, 70);
  s.Pattern(piano, 20, 8, "C.C..C..|C..C.C..", 53, 66, 70);
  s.Pattern(piano, 28, 9, "C..C.C..|C.C...C.", 53, 62, 70);
  s.Pattern(piano, 37, 1, "C-------", 53, 60, 100);
  s.WalkingBass(bass, 0, 37, 36, 88);
  s.Pattern(bass, 37, 1, "R-------", 36, 84, 100);

  // The snare line is two bars long while the others are one, so its strokes change place from bar
  // to bar.
  const std::vector<DrumLine> swing = {
      {kRide, "x.xxx.xx"}, {kPedalHat, "..x...x."}, {kKick, "g.g.g.g."}, {kSnare, "......g.|...g...."}};
  const std::vector<DrumLine> fill = {
      {kRide, "x.xxx.x."}, {kPedalHat, "..x....."}, {kSnare, "....o.xX"}, {kKick, "g.g.g..x"}};
  // A fill takes the last bar before each new section, 11, 19 and 27. None leads into the ending:
  // the last run of nine bars goes through to bar 36.
  s.Drums(drums, 0, 11, swing, 72);
  s.Drums(drums, 11, 1, fill, 72);
  s.Drums(drums, 12, 7, swing, 72);
  s.Drums(drums, 19, 1, fill, 74);
  s.Drums(drums, 20, 7, swing, 76);
  s.Drums(drums, 27, 1, fill, 76);
  s.Drums(drums, 28, 9, swing, 72);
  s.Hit(drums, 20, 0, 1, kCrash, 80);
  s.Hit(drums, 28, 0, 1, kCrash, 80);
  s.Hit(drums, 37, 0, 1, kRide, 70);
  s.Hit(drums, 37, 0, 1, kKick, 60);
  return Finish(s, error);
}

// D minor in 6/8, an eighth at 168: clarinet over harp, with a hushed choir and cello. 40 bars.
int ComposeReverie(CMidiSong* song, std::string* error) {
  song->SetTitle("Reverie");
  // The tempo event counts quarter notes whatever the meter is: 84 quarters are 168 eighths, or 56
  // dotted quarters.
  song->SetTempo(0, 84);
  song->SetMeter(0, 6, 8);
  // The beat is the eighth here, 240 ticks, so six of them give a bar of 1440.
  CScore s(song, 6, kTicksPerQuarter / 2, 105);
  const int clarinet = song->AddTrack("Clarinet", 0, kClarinet, 98, 70, 70);
  const int celesta = song->AddTrack("Celesta", 1, kCelesta, 110, 90, 80);
  const int harp = song->AddTrack("Harp", 2, kHarp, 76, 44, 70);
  const int choir = song->AddTrack("Choir", 3, kChoir, 90, 64, 90);
  const int cello = song->AddTrack("Cello", 4, kCello, 64, 60, 60);
  const int drums = song->AddTrack("Percussion", kDrumChannel, 0, 110, 64, 80);

  // Both chord strings serve twice, so a changed chord has to suit both passes of its theme.
  const char* aChords = "Dm C Bb C Dm G Bb A";
  const char* bChords = "F C Dm Am Bb F Gm A";
  s.Chords(0, "Dm C Bb A");    // 0-3 introduction
  s.Chords(4, aChords);        // 4-11 A
  s.Chords(12, bChords);       // 12-19 B
  s.Chords(20, aChords);       // 20-27 A again
  s.Chords(28, bChords);       // 28-35 B again
  s.Chords(36, "Dm G Dm Dm");  // 36-39 ending

  // Bars add up to three quarters: A4q. D5e E5e F5e is 1.5 + 0.5 + 0.5 + 0.5. B4 in the sixth bar
  // belongs to the G chord, Bb4 in the seventh to Bb, and C#5 is the third of the closing A.
  const char* themeA =
      "A4q. D5e E5e F5e | E5q C5e G4q. | D5q. F5q. | E5q D5e C5q. |"
      "A4q. D5e E5e F5e | B4q D5e G5q. | F5q. D5q Bb4e | C#5h. |";
  const char* themeB =
      "C5e F5e A5e C6q. | G5q E5e C5q. | F5q. D5q. | E5h. |"
      "D5e F5e Bb5e A5q. | A5q F5e C5q. | Bb4e D5e G5e F5q D5e | E5h. |";
  s.Melody(clarinet, 4, themeA, 88);
  s.Melody(clarinet, 12, themeB, 90);
  s.Melody(clarinet, 20, themeA, 84);
  s.Melody(celesta, 20, themeA, 72, 12);
  s.Melody(clarinet, 28, themeB, 92);
  s.Melody(clarinet, 36, "F5q. E5q. | D5q B4e G4q. | A4h. | D5h. |", 80);

  s.Pattern(harp, 0, 39, "012321|012343", 50, 64, 250);
  s.Pattern(harp, 39, 1, "0-----", 50, 60, 100);
  // Twenty-eight bars from bar 12 reach through bar 39, so the choir lasts to the end.
  s.Pad(choir, 12, 28, 57, 72, 3, 44);
  s.Pattern(cello, 4, 24, "R-----", 38, 70, 100);
  s.Pattern(cello, 28, 11, "R--F--", 38, 74, 100);
  s.Pattern(cello, 39, 1, "R-----", 38, 66, 100);
  // The second figure is empty, so the triangle has one stroke in two bars. The second B adds a
  // shaker on the third and sixth eighths.
  s.Drums(drums, 12, 8, {{kTriangle, "x.....|......"}}, 64);
  s.Drums(drums, 28, 8, {{kTriangle, "x.....|......"}, {kShaker, "..o..o"}}, 70);
  s.Hit(drums, 39, 0, 1, kTriangle, 66);
  return Finish(s, error);
}

// G major waltz, 144 beats a minute: accordion over tuba and guitar, pizzicato in the middle part,
// a glockenspiel joining the tune's return. 56 bars.
int ComposeWaltz(CMidiSong* song, std::string* error) {
  song->SetTitle("Board games");
  song->SetTempo(0, 144);
  song->SetMeter(0, 3, 4);
  CScore s(song, 3, kTicksPerQuarter, 106);
  const int accordion = song->AddTrack("Accordion", 0, kAccordion, 96, 70, 40);
  const int glock = song->AddTrack("Glockenspiel", 1, kGlockenspiel, 120, 90, 50);
  const int tuba = song->AddTrack("Tuba", 2, kTuba, 96, 56, 30);
  const int guitar = song->AddTrack("Guitar", 3, kNylonGuitar, 86, 40, 40);
  const int pizz = song->AddTrack("Pizzicato", 4, kPizzicato, 100, 88, 50);
  const int strings = song->AddTrack("Strings", 5, kStrings, 48, 76, 70);
  const int drums = song->AddTrack("Drums", kDrumChannel, 0, 90, 64, 40);

  // Sixteen bars, which gives the form 4 + 16 + 16 + 16 + 4 = 56.
  const char* aChords = "G G D7 D7 D7 D7 G G G G7 C Am G D7 G G";
  s.Chords(0, "G D7 G D7");                                    // 0-3 introduction
  s.Chords(4, aChords);                                        // 4-19 A
  s.Chords(20, "Em Em B7 B7 B7 B7 Em Em C G Am Em C D7 G G");  // 20-35 B
  s.Chords(36, aChords);                                       // 36-51 A again
  s.Chords(52, "C D7 G G");                                    // 52-55 ending

  // F5 in the tenth bar is the seventh of G7; the other bars have F#5. The last bar is a written
  // rest of three beats, so that the theme still fills its sixteen bars.
  const char* themeA =
      "B4q D5q G5q | G5h D5q | F#5q E5q D5q | C5h A4q | D5q F#5q A5q | C6h A5q | B5q. A5e G5q | D5h. |"
      "B4q D5q G5q | F5h D5q | E5q G5q C6q | C6q. B5e A5q | G5q D5q B4q | A4q C5q F#5q | G5h. | rh. |";
  const char* themeB =
      "G5q. F#5e E5q | B4h. | D#5q F#5q A5q | B5h A5q | F#5q. E5e D#5q | F#5h. | E5q G5q B5q | B5h. |"
      "C6q. B5e G5q | D6q B5q G5q | C6q. B5e A5q | G5h E5q | E5q G5q C6q | F#5q A5q C6q | B5h. | G5q rh |";
  const char* ending = "E5q G5q C6q | A5q F#5q D5q | G5h. | G4q rh |";
  s.Melody(accordion, 4, themeA, 90);
  s.Melody(accordion, 20, themeB, 92);
  s.Melody(accordion, 36, themeA, 94);
  s.Melody(glock, 36, themeA, 80, 12);
  s.Melody(accordion, 52, ending, 88);

  // One character is a quarter here. The tuba takes beat one and the chords below take two and
  // three, which together make the waltz figure.
  s.Pattern(tuba, 0, 55, "R..|F..", 43, 84, 80);
  s.Pattern(tuba, 55, 1, "R..", 43, 84, 80);
  // The guitar pauses in the middle part: it has bars 0-19 and 36-54, and the pizzicato fills
  // 20-35 with the same rhythm.
  s.Pattern(guitar, 0, 20, ".CC", 55, 58, 60);
  s.Pattern(guitar, 36, 19, ".CC", 55, 60, 60);
  s.Pattern(pizz, 20, 16, ".CC", 62, 62, 50);
  s.Pattern(guitar, 55, 1, "C..", 55, 64, 100);
  s.Pad(strings, 36, 19, 60, 76, 3, 46);
  const std::vector<DrumLine> lilt = {{kKick, "x.."}, {kClosedHat, ".oo"}};
  // Forty-eight bars carry one beat through A, B and A; the next call covers 52-54 and leaves bar
  // 55 to the two single hits.
  s.Drums(drums, 4, 48, lilt, 56);
  s.Drums(drums, 52, 3, lilt, 50);
  s.Hit(drums, 55, 0, 1, kKick, 60);
  s.Hit(drums, 55, 0, 1, kCrash, 56);
  return Finish(s, error);
}
