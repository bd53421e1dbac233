// The tool's settings: where it downloads the master list, which page takes the upload, and the
// web site's name that its texts show; and its command line, whose options stand over the file.
//
// The settings file lies in the game folder, one "key = value" a line; blank lines and lines
// starting with '#' are ignored. The keys are "download", "upload" and "site". The two addresses
// must be http or https addresses; the site name is printable text. A line that is not understood
// is refused with its reason and the setting keeps its value. The build writes the file with
// placeholder addresses on the reserved domain varnholt.invalid, which never resolves, so until a
// player sets the real ones a download fails at once and touches nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DialogCommandLine.h"

constexpr const char* kScorePoolSettingsFile = "scorepool.cfg";

struct ScorePoolSettings {
  std::string downloadAddress = "http://varnholt.invalid/highscores/mainhs.hs.gz";
  std::string uploadPage = "http://www.varnholt.invalid/VH_Hsinfo.php";
  std::string siteName = "www.varnholt.invalid";
};

// Reads the settings file over `settings`. 0 when the file cannot be read (the settings then stay
// as they are); every refused line adds "line N: reason" to `refusals`.
int ReadScorePoolSettings(const char* path, ScorePoolSettings* settings, std::vector<std::string>* refusals);
// Sets one setting from its key; 0 with the reason for an unknown key or a bad value.
int ApplyScorePoolSetting(const std::string& key, const std::string& value, ScorePoolSettings* settings,
                          std::string* reason);

struct ScorePoolOptions {
  DialogProgramOptions program;
  // Settings given on the command line (--download, --upload, --site), by key, over the file's.
  std::vector<std::pair<std::string, std::string>> settings;
};

// 0 with the reason in `error` for an unknown option or a missing or bad value.
int ParseScorePoolCommandLine(int argc, const char* const* argv, ScorePoolOptions* options, std::string* error);
const char* ScorePoolUsage();
