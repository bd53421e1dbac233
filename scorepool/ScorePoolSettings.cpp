/*
 * Turns text into settings, from a file of "key = value" lines and from command-line options. Both
 * routes pass through ApplyScorePoolSetting, which looks the key up in a table and writes the
 * field after the value has passed its test, so a refused value leaves the old one in place. The
 * file's values go straight into the caller's settings; the command line's are tested and then
 * kept as key and value pairs, so that they can be laid over the file's later.
 */
#include "ScorePoolSettings.h"

#include <cstdio>
#include <cstring>

#include "HostHttp.h"
#include "SettingsText.h"

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr size_t kMaxSettingsBytes = 65536;
constexpr size_t kMaxSiteName = 100;

struct SettingKey {
  const char* key;
  // A member pointer, so that one loop can set whichever field the matching row names.
  std::string ScorePoolSettings::*field;
  int address;  // the value must be an http or https address
};
const SettingKey kKeys[] = {
    {"download", &ScorePoolSettings::downloadAddress, 1},
    {"upload", &ScorePoolSettings::uploadPage, 1},
    {"site", &ScorePoolSettings::siteName, 0},
};

int PrintableText(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return 0;
  return 1;
}

// The command-line options that set a setting, and the key they set.
struct SettingOption {
  const char* option;
  const char* key;
};
const SettingOption kSettingOptions[] = {{"--download", "download"}, {"--upload", "upload"}, {"--site", "site"}};

}  // namespace

int ApplyScorePoolSetting(const std::string& key, const std::string& value, ScorePoolSettings* settings,
                          std::string* reason) {
  for (const SettingKey& entry : kKeys) {
    if (key != entry.key) continue;
    if (entry.address && !HostIsWebAddress(value.c_str())) {
      if (reason) *reason = key + " must be an http:// or https:// address";
      return 0;
    }
    if (!entry.address && (value.empty() || value.size() > kMaxSiteName || !PrintableText(value))) {
      if (reason) *reason = key + " must be a short line of text";
      return 0;
    }
    settings->*entry.field = value;
    return 1;
  }
  // Cut to 40 characters so that a long stray key cannot swell the message.
  if (reason) *reason = "unknown setting \"" + key.substr(0, 40) + "\"";
  return 0;
}

int ReadScorePoolSettings(const char* path, ScorePoolSettings* settings, std::vector<std::string>* refusals) {
  std::string text;
  // 1 means the text was read and a negative result that it is too large; any other result returns
  // 0 without a refusal.
  const int read = ReadSmallTextFile(path, kMaxSettingsBytes, &text);
  if (read < 0 && refusals) refusals->push_back("the file is larger than a settings file can be");
  if (read != 1) return 0;
  int number = 0;
  for (const std::string& line : TrimmedLines(text)) {
    // Blank lines and comments are counted before they are skipped, so they do not shift the
    // number in a refusal.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    // This reason stands when the split fails, because && then skips ApplyScorePoolSetting, which
    // would put in its own.
    std::string key, value, reason = "no \"key = value\"";
    if (SplitKeyValue(line, &key, &value) && ApplyScorePoolSetting(key, value, settings, &reason)) continue;
    if (refusals) refusals->push_back("line " + std::to_string(number) + ": " + reason);
  }
  return 1;
}

const char* ScorePoolUsage() {
  static const std::string usage = std::string("usage: scorepool [--download URL] [--upload URL] [--site NAME]\n") +
                                   "                 " + DialogOptionsUsage() + "\n";
  return usage.c_str();
}

int ParseScorePoolCommandLine(int argc, const char* const* argv, ScorePoolOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const int taken = TakeDialogOption(argc, argv, &i, &options->program, error);
    if (taken < 0) return 0;
    if (taken) continue;
    const char* option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    const SettingOption* setting = nullptr;
    for (const SettingOption& candidate : kSettingOptions)
      if (!std::strcmp(option, candidate.option)) setting = &candidate;
    // A throwaway target: the value is tested here, while the error can still name its option, and
    // the real settings stay untouched.
    ScorePoolSettings probe;
    std::string reason = "expects a value";
    if (!setting) reason = "unknown option";
    if (!setting || !value || !ApplyScorePoolSetting(setting->key, value, &probe, &reason)) {
      if (error) *error = std::string(option) + ": " + reason;
      return 0;
    }
    options->settings.emplace_back(setting->key, value);
    // Steps over the value; the loop's own increment steps over the option.
    ++i;
  }
  return 1;
}
