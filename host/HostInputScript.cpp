// The input script: a text file of per-frame device events (the grammar is in HostInput.h).
//
// The file is untrusted text: every number is range-checked, a line that does not parse is refused
// with its reason and changes nothing, and the size of the file and the number of events are
// bounded.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "HostInput.h"
#include "HostInputEvents.h"

namespace {

constexpr long kMaxScriptBytes = 8L * 1024 * 1024;
constexpr size_t kMaxLineLength = 200;
constexpr size_t kMaxEvents = 1000000;
constexpr long long kMaxFrame = 1000000000LL;  // the most frames a run can be given
constexpr long long kMaxMotion = 100000;
constexpr long long kMaxWheel = 1000;
constexpr size_t kMaxReasons = 50;            // later refusals are only counted

enum EventKind {
  kKeyDown, kKeyUp, kMouseMove, kMouseAt, kMouseWheel, kButtonDown, kButtonUp,
  kJoystickAttach, kJoystickDetach, kJoystickAxis, kJoystickButtonDown, kJoystickButtonUp,
  kJoystickHat, kFocusLost, kFocusGained,
};

struct ScriptEvent {
  int64_t frame;
  EventKind kind;
  int64_t a, b;
};

std::vector<ScriptEvent> g_events;  // sorted by frame; the file's order within a frame

int SameWord(const std::string& word, const char* keyword) {
  if (word.size() != std::strlen(keyword)) return 0;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != keyword[i]) return 0;
  }
  return 1;
}

int AllDigits(const std::string& word) {
  if (word.empty()) return 0;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  }
  return 1;
}

// A whole decimal number within min..max.
int ParseNumber(const std::string& word, long long min, long long max, int64_t* value) {
  if (word.empty() || word.size() > 20) return 0;
  size_t start = (word[0] == '-' || word[0] == '+') ? 1 : 0;
  if (!AllDigits(word.substr(start))) return 0;
  errno = 0;
  char* end = nullptr;
  const long long n = std::strtoll(word.c_str(), &end, 10);
  if (errno != 0 || !end || *end != 0 || n < min || n > max) return 0;
  *value = n;
  return 1;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

int DownOrUp(const std::string& word, int* down) {
  if (SameWord(word, "down")) *down = 1;
  else if (SameWord(word, "up")) *down = 0;
  else return 0;
  return 1;
}

int Fail(const char** reason, const char* why) {
  *reason = why;
  return 0;
}

// Parses the words after "frame N" into an event; on failure `reason` says why.
int ParseEvent(const std::vector<std::string>& w, ScriptEvent* event, const char** reason) {
  const size_t n = w.size();
  const std::string& device = w[2];
  int down = 0;
  if (SameWord(device, "key")) {
    if (n < 5 || !DownOrUp(w[3], &down)) return Fail(reason, "expected key down|up CODE-or-NAME");
    std::string key = w[4];
    for (size_t i = 5; i < n; ++i) key += " " + w[i];
    if (n == 5 && AllDigits(key)) {
      if (!ParseNumber(key, 1, kHostKeyCount - 1, &event->a)) {
        return Fail(reason, "key code out of range (1..255)");
      }
    } else {
      event->a = HostKeyCodeFromName(key.c_str());
      if (event->a < 0) return Fail(reason, "unknown key name");
    }
    event->kind = down ? kKeyDown : kKeyUp;
    return 1;
  }
  if (SameWord(device, "mouse")) {
    if (n < 4) return Fail(reason, "expected mouse move|at|wheel|button");
    const std::string& action = w[3];
    if (SameWord(action, "move") || SameWord(action, "at")) {
      if (n != 6 || !ParseNumber(w[4], -kMaxMotion, kMaxMotion, &event->a) ||
          !ParseNumber(w[5], -kMaxMotion, kMaxMotion, &event->b)) {
        return Fail(reason, "expected mouse move|at X Y (each within 100000)");
      }
      event->kind = SameWord(action, "move") ? kMouseMove : kMouseAt;
      return 1;
    }
    if (SameWord(action, "wheel")) {
      if (n != 5 || !ParseNumber(w[4], -kMaxWheel, kMaxWheel, &event->a)) {
        return Fail(reason, "expected mouse wheel NOTCHES (-1000..1000)");
      }
      event->kind = kMouseWheel;
      return 1;
    }
    if (SameWord(action, "button")) {
      if (n != 6 || !ParseNumber(w[4], 0, kHostMouseButtons - 1, &event->a) || !DownOrUp(w[5], &down)) {
        return Fail(reason, "expected mouse button 0..3 down|up");
      }
      event->kind = down ? kButtonDown : kButtonUp;
      return 1;
    }
    return Fail(reason, "unknown mouse event");
  }
  if (SameWord(device, "joystick")) {
    if (n < 4) return Fail(reason, "expected joystick attach|detach|axis|button|hat");
    const std::string& action = w[3];
    if (SameWord(action, "attach") || SameWord(action, "detach")) {
      if (n != 4) return Fail(reason, "unexpected words after joystick attach|detach");
      event->kind = SameWord(action, "attach") ? kJoystickAttach : kJoystickDetach;
      return 1;
    }
    if (SameWord(action, "axis")) {
      if (n != 6 || !ParseNumber(w[4], 0, kHostJoystickAxes - 1, &event->a) ||
          !ParseNumber(w[5], -32768, 32767, &event->b)) {
        return Fail(reason, "expected joystick axis 0..7 -32768..32767");
      }
      event->kind = kJoystickAxis;
      return 1;
    }
    if (SameWord(action, "button")) {
      if (n != 6 || !ParseNumber(w[4], 0, kHostJoystickButtons - 1, &event->a) || !DownOrUp(w[5], &down)) {
        return Fail(reason, "expected joystick button 0..31 down|up");
      }
      event->kind = down ? kJoystickButtonDown : kJoystickButtonUp;
      return 1;
    }
    if (SameWord(action, "hat")) {
      if (n != 6 || !ParseNumber(w[4], 0, kHostJoystickHats - 1, &event->a)) {
        return Fail(reason, "expected joystick hat 0..3 DEGREES-x-100|centre");
      }
      if (SameWord(w[5], "centre") || SameWord(w[5], "center")) {
        event->b = kHostHatCentred;
      } else if (!ParseNumber(w[5], 0, 35999, &event->b)) {
        return Fail(reason, "joystick hat value out of range (0..35999)");
      }
      event->kind = kJoystickHat;
      return 1;
    }
    return Fail(reason, "unknown joystick event");
  }
  if (SameWord(device, "focus")) {
    if (n != 4 || !(SameWord(w[3], "lost") || SameWord(w[3], "gained"))) {
      return Fail(reason, "expected focus lost|gained");
    }
    event->kind = SameWord(w[3], "lost") ? kFocusLost : kFocusGained;
    return 1;
  }
  return Fail(reason, "unknown device (key, mouse, joystick, focus)");
}

void Refuse(std::vector<std::string>* refusals, size_t* refused, long line, const char* reason) {
  ++*refused;
  if (!refusals || *refused > kMaxReasons) return;
  char text[96];
  std::snprintf(text, sizeof(text), "line %ld: %s", line, reason);
  refusals->push_back(text);
}

}  // namespace

int HostSetInputScript(const std::string& text, std::vector<std::string>* refusals) {
  std::vector<ScriptEvent> events;
  size_t refused = 0;
  long lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (line.size() > kMaxLineLength) {
      Refuse(refusals, &refused, lineNumber, "line too long");
      continue;
    }
    ScriptEvent event{};
    const char* reason = nullptr;
    if (words.size() < 3 || !SameWord(words[0], "frame")) {
      Refuse(refusals, &refused, lineNumber, "expected frame N DEVICE ...");
      continue;
    }
    if (!ParseNumber(words[1], 0, kMaxFrame, &event.frame)) {
      Refuse(refusals, &refused, lineNumber, "expected a frame number 0..1000000000");
      continue;
    }
    if (!ParseEvent(words, &event, &reason)) {
      Refuse(refusals, &refused, lineNumber, reason);
      continue;
    }
    if (events.size() >= kMaxEvents) {
      Refuse(refusals, &refused, lineNumber, "too many events (at most 1000000)");
      continue;
    }
    events.push_back(event);
  }
  if (refusals && refused > kMaxReasons) {
    char text[96];
    std::snprintf(text, sizeof(text), "%zu further lines refused", refused - kMaxReasons);
    refusals->push_back(text);
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  g_events.swap(events);
  return 1;
}

int HostLoadInputScript(const char* path, std::vector<std::string>* refusals) {
  if (!path) return 0;
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    if (refusals) refusals->push_back("the script file cannot be opened");
    return 0;
  }
  std::string text;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
    if (text.size() + got > static_cast<size_t>(kMaxScriptBytes)) {
      std::fclose(file);
      if (refusals) refusals->push_back("the script file is larger than 8 MB");
      return 0;
    }
    text.append(buffer, got);
  }
  const int failed = std::ferror(file);
  std::fclose(file);
  if (failed) {
    if (refusals) refusals->push_back("the script file cannot be read");
    return 0;
  }
  return HostSetInputScript(text, refusals);
}

void HostClearInputScript() { g_events.clear(); }

int HostInputScriptEvents() { return static_cast<int>(g_events.size()); }

void HostApplyInputScriptFrame(int64_t frame) {
  auto first = std::lower_bound(g_events.begin(), g_events.end(), frame,
                                [](const ScriptEvent& e, int64_t f) { return e.frame < f; });
  for (auto it = first; it != g_events.end() && it->frame == frame; ++it) {
    const int a = static_cast<int>(it->a);
    const int b = static_cast<int>(it->b);
    switch (it->kind) {
      case kKeyDown: HostInputSetKey(a, 1); break;
      case kKeyUp: HostInputSetKey(a, 0); break;
      case kMouseMove: HostInputMoveMouse(a, b); break;
      case kMouseAt: HostInputPlaceCursor(a, b); break;
      case kMouseWheel: HostInputTurnWheel(a); break;
      case kButtonDown: HostInputSetButton(a, 1); break;
      case kButtonUp: HostInputSetButton(a, 0); break;
      case kJoystickAttach: HostInputAttachScriptJoystick(1); break;
      case kJoystickDetach: HostInputAttachScriptJoystick(0); break;
      case kJoystickAxis: HostInputSetScriptAxis(a, b); break;
      case kJoystickButtonDown: HostInputSetScriptJoystickButton(a, 1); break;
      case kJoystickButtonUp: HostInputSetScriptJoystickButton(a, 0); break;
      case kJoystickHat: HostInputSetScriptHat(a, static_cast<uint32_t>(it->b)); break;
      case kFocusLost: HostInputSetFocus(0); break;
      case kFocusGained: HostInputSetFocus(1); break;
    }
  }
}
