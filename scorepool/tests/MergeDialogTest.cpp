// The dialog and its worker end to end on the headless backend: a master list served gzip-packed
// by a server on the loopback address, the player's files in a scratch game folder, the player's
// clicks and keys through the input script, and the clipboard and the browser read back from the
// headless backend's records.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "Host.h"
#include "HostClipboard.h"
#include "HostGzip.h"
#include "HostHttp.h"
#include "HostInput.h"
#include "HostProcess.h"
#include "LoopbackHttpServer.h"
#include "MasterTransfer.h"
#include "ScorePoolDlg.h"
#include "ScorePoolTestSupport.h"
#include "UploadAddress.h"
#include "UploadImage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMasterPath = "/highscores/mainhs.hs.gz";
constexpr const char* kUploadPage = "https://www.varnholt.invalid/VH_Hsinfo.php";
constexpr const char* kStepDone = "-Step 4. That's All Folks, Thank You.";
constexpr const char* kStepNoDownload =
    "-Nothing was merged and none of your files was changed. Check the download address in scorepool.cfg "
    "and try again.";

std::string Packed(const std::vector<uint8_t>& bytes) {
  CTempFolder scratch("pack");
  WriteBytes(scratch.Path("plain"), bytes);
  HostGzipResult result;
  EXPECT_EQ(HostGzipFile(scratch.Path("plain").c_str(), scratch.Path("plain.gz").c_str(), 1, {}, &result), 1);
  const std::vector<uint8_t> packed = ReadBytes(scratch.Path("plain.gz"));
  return std::string(packed.begin(), packed.end());
}

// The master: a valid image whose main table 0 of set 1 holds one entry.
std::vector<uint8_t> MasterBytes() {
  std::unique_ptr<MasterImage> master = MakeMaster();
  master->mainSet1[0] = ScoreEntry("Master M", 3000);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(master.get());
  return std::vector<uint8_t>(bytes, bytes + kMasterImageSize);
}

// The player: every level, and in main table 0 of set 1 an entry of `score`.
void WritePlayerFiles(int score) {
  WriteEmptyLevels(0, kFinalLevel);
  std::vector<HighScoreRecord> main = EmptyList(kListMainSet1);
  main[0] = ScoreEntry("Player P", score);
  WriteList(kListMainSet1, main);
}

class MergeDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    master_ = new std::vector<uint8_t>(MasterBytes());
    packedMaster_ = new std::string(Packed(*master_));
  }
  static void TearDownTestSuite() {
    delete master_;
    delete packedMaster_;
  }
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    ASSERT_TRUE(HostInit(kHostHeadless));
    HostSetClipboardText("");
    LoopbackAnswer answer;
    answer.body = *packedMaster_;
    server_.Serve(kMasterPath, answer);
  }
  void TearDown() override { HostShutdown(); }

  MergeJob Job(const std::string& path = kMasterPath) const {
    MergeJob job;
    job.settings.downloadAddress = server_.Address(path);
    job.settings.uploadPage = kUploadPage;
    job.settings.siteName = "www.varnholt.invalid";
    job.pauseMilliseconds = 0;
    return job;
  }

  // Runs frames until `done` holds, and one more so the window shows it; false after half a
  // minute.
  template <typename Done>
  bool RunUntil(CScorePoolDlg* dialog, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      if (!dialog->RunFrame()) return done();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    dialog->RunFrame();
    return true;
  }
  bool RunToEnd(CScorePoolDlg* dialog) {
    return RunUntil(dialog, [&] { return !dialog->shared().View().running; });
  }

  // A click in the middle of the rectangle (or a key), and the two frames that take it.
  void Press(CScorePoolDlg* dialog, const HostRect& rect) {
    HostSetInputScript(ClickScript(HostInputFrame(), (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), nullptr);
    dialog->RunFrame();
    dialog->RunFrame();
  }
  void Click(CScorePoolDlg* dialog, int control) { Press(dialog, dialog->window().Find(control)->rect); }
  void Key(CScorePoolDlg* dialog, int code) {
    HostSetInputScript(KeyScript(HostInputFrame(), code), nullptr);
    dialog->RunFrame();
    dialog->RunFrame();
  }
  static std::string Text(const CScorePoolDlg& dialog, int control) { return dialog.window().Find(control)->text; }
  static int Enabled(const CScorePoolDlg& dialog, int control) { return dialog.window().Find(control)->enabled; }
  static void ExpectIdle(const CScorePoolDlg& dialog) {
    EXPECT_EQ(Enabled(dialog, kControlStart), 1);
    EXPECT_EQ(Enabled(dialog, kControlClose), 1);
    EXPECT_EQ(dialog.window().Find(kControlProgress)->position, 0);
    for (const char* temporary : {kDownloadTemporary, kUnpackTemporary, kPackTemporary})
      EXPECT_FALSE(fs::exists(temporary)) << temporary;
  }

  CLoopbackHttpServer server_;
  static std::vector<uint8_t>* master_;
  static std::string* packedMaster_;
};

std::vector<uint8_t>* MergeDialogTest::master_ = nullptr;
std::string* MergeDialogTest::packedMaster_ = nullptr;

TEST_F(MergeDialogTest, MergesTheMasterAndPreparesTheUploadForAFolderWithAwkwardCharacters) {
  // A folder whose name would break an address that was not encoded.
  CGameFolder folder("pool a b&c#d%e");
  WritePlayerFiles(5000);
  CScorePoolDlg dialog(Job());
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(Text(dialog, kControlStatus), "Click Start To Begin Merge");

  // Start is disabled in the click's own frame, so a second click starts nothing.
  Click(&dialog, kControlStart);
  EXPECT_EQ(Enabled(dialog, kControlStart), 0);
  EXPECT_EQ(Enabled(dialog, kControlClose), 0);
  Click(&dialog, kControlStart);
  EXPECT_EQ(dialog.workersStarted(), 1);

  ASSERT_TRUE(RunUntil(&dialog, [&] { return dialog.window().Asking(); }));
  EXPECT_EQ(Text(dialog, kControlStatus), "Congrats.. you made the Master List");
  EXPECT_EQ(Text(dialog, kControlStep), "-Step 3. Checking if you made the Master List...");
  EXPECT_EQ(dialog.window().question(),
            "1 of your scores made the Master List.  Would you like to upload your scrores?");
  const std::vector<HighScoreRecord> merged = ReadList(kListMainSet1);
  EXPECT_STREQ(merged[0].name, "Player P");
  EXPECT_STREQ(merged[1].name, "Master M");
  EXPECT_EQ(Enabled(dialog, kControlStart), 0);

  const long long before = static_cast<long long>(std::time(nullptr));
  Press(&dialog, dialog.window().AnswerRect(kAnswerOk));
  ASSERT_TRUE(RunToEnd(&dialog));
  const long long after = static_cast<long long>(std::time(nullptr));
  ExpectIdle(dialog);

  const std::string uploadPath = folder.folder() + "/mainhs.hs.gz";
  EXPECT_EQ(Text(dialog, kControlStatus), "Upload path saved on clipboard. Please Upload Now.\n" + uploadPath);
  EXPECT_EQ(Text(dialog, kControlStep),
            "-You will upload your High Scores file from www.varnholt.invalid, in your web browser. Your upload "
            "path is saved in your ClipBoard, so all you have to do is paste it, and click on Upload,  Thank You.");
  EXPECT_EQ(HostClipboardText(), uploadPath);

  // One well-formed address: the path encoded, then the time the upload began.
  ASSERT_EQ(HostRecordedPages().size(), 1u);
  const std::string page = HostRecordedPages()[0];
  const std::string head = std::string(kUploadPage) + "?file_path=" + PercentEncode(uploadPath) + "&ul_t=";
  ASSERT_EQ(page.compare(0, head.size(), head), 0) << page;
  const long long seconds = std::stoll(page.substr(head.size()));
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);
  EXPECT_EQ(HostIsWebAddress(page.c_str()), 1);
  EXPECT_EQ(page.find('#'), std::string::npos);
  EXPECT_EQ(page.find('?'), page.rfind('?'));
  EXPECT_NE(page.find("pool%20a%20b%26c%23d%25e"), std::string::npos) << page;

  // The packed upload is the player's own scores, and the unpacked image is gone as gzip leaves it.
  EXPECT_FALSE(fs::exists(kMasterImageFile));
  HostGzipResult unpacked;
  ASSERT_EQ(HostGunzipFile(kPackedMasterFile, "upload.hs", kMasterImageSize, {}, &unpacked), 1) << unpacked.error;
  std::unique_ptr<MasterImage> expected = MakeMasterImage();
  ASSERT_EQ(PackUploadImage(expected.get()), 1);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(expected.get());
  EXPECT_TRUE(FileBytes("upload.hs") == std::vector<uint8_t>(bytes, bytes + kMasterImageSize));

  // The master was fetched once, fresh from the server.
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_NE(server_.Requests()[0].find("Cache-Control: no-cache"), std::string::npos);
}

TEST_F(MergeDialogTest, EveryEndWithoutAnUploadKeepsTheMergeAndNothingElse) {
  struct Case {
    const char* name;
    int playerScore;  // above the master's 3000 the player makes the list; 0 is no entry at all
    int cancelQuestion;
    int missingLevel;  // a level the upload needs and the check does not read; -1 none
    const char* status;
    const char* step;
  } cases[] = {
      {"not on the list", 0, 0, -1, "Sorry you did not make it on the Master List.", kStepDone},
      {"the upload declined", 5000, 1, -1, "Merge Done, Thank You.", kStepDone},
      {"the upload cannot be built", 5000, 0, kUnmergedLevel,
       "The upload could not be built: bo_level80.bol is missing or damaged.",
       "-Nothing was packed or uploaded. Your merged scores are kept."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGameFolder folder;
    WritePlayerFiles(c.playerScore);
    if (c.missingLevel >= 0) fs::remove(LevelPath(c.missingLevel));
    HostClearRecordedStarts();
    CScorePoolDlg dialog(Job());
    ASSERT_TRUE(dialog.OnInitDialog());
    Click(&dialog, kControlStart);
    ASSERT_TRUE(RunUntil(&dialog, [&] { return dialog.window().Asking() || !dialog.shared().View().running; }));
    if (dialog.window().Asking()) Key(&dialog, c.cancelQuestion ? 1 : 28);  // Esc or Enter
    ASSERT_TRUE(RunToEnd(&dialog));
    ExpectIdle(dialog);
    EXPECT_EQ(Text(dialog, kControlStatus), c.status);
    EXPECT_EQ(Text(dialog, kControlStep), c.step);
    // The merge stands; nothing was packed, put on the clipboard or opened.
    EXPECT_STREQ(ReadList(kListMainSet1)[c.playerScore > 3000 ? 1 : 0].name, "Master M");
    EXPECT_TRUE(FileBytes(kMasterImageFile) == *master_);
    EXPECT_FALSE(fs::exists(kPackedMasterFile));
    EXPECT_EQ(HostClipboardText(), "");
    EXPECT_TRUE(HostRecordedPages().empty());
  }
}

TEST_F(MergeDialogTest, AFailedDownloadStopsAndTouchesNoFile) {
  LoopbackAnswer broken;
  broken.body = *packedMaster_;
  broken.cutAfter = packedMaster_->size() / 2;
  server_.Serve("/broken", broken);
  LoopbackAnswer page;
  page.body = "<html>moved</html>";
  server_.Serve("/page", page);
  LoopbackAnswer small;
  small.body = Packed(std::vector<uint8_t>(1000, 7));
  server_.Serve("/small", small);
  const std::string down = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + kMasterPath;

  CGameFolder folder;
  WritePlayerFiles(5000);
  // A master left from an earlier run would merge entries; a failed download must never use it.
  WriteBytes(kMasterImageFile, *master_);
  const std::map<std::string, std::vector<uint8_t>> before = folder.Files();
  struct Case {
    const char* name;
    std::string address;
    int64_t cap;
    const char* reason;
  } cases[] = {
      {"no server", down, kMasterDownloadCap, ""},
      {"not found", server_.Address("/missing"), kMasterDownloadCap, "404"},
      {"cut short", server_.Address("/broken"), kMasterDownloadCap, ""},
      {"not gzip", server_.Address("/page"), kMasterDownloadCap, "not in the gzip format"},
      {"not a master's size", server_.Address("/small"), kMasterDownloadCap, "unpacks to 1000 bytes"},
      {"over the cap", server_.Address(kMasterPath), 1000, "larger than 1000 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MergeJob job = Job();
    job.settings.downloadAddress = c.address;
    job.downloadCap = c.cap;
    CScorePoolDlg dialog(job);
    ASSERT_TRUE(dialog.OnInitDialog());
    Click(&dialog, kControlStart);
    ASSERT_TRUE(RunToEnd(&dialog));
    ExpectIdle(dialog);
    EXPECT_NE(Text(dialog, kControlStatus).find(c.reason), std::string::npos) << Text(dialog, kControlStatus);
    EXPECT_NE(Text(dialog, kControlStatus), "Connecting......www.varnholt.invalid");
    EXPECT_EQ(Text(dialog, kControlStep), kStepNoDownload);
    EXPECT_TRUE(folder.Files() == before);
  }
}

TEST_F(MergeDialogTest, ClosingWhileTheWorkerRunsWaitsForItToStop) {
  // A server that announces the master and then stalls.
  LoopbackAnswer stalled;
  stalled.body = *packedMaster_;
  stalled.cutAfter = 100;
  stalled.holdMilliseconds = 30000;
  server_.Serve("/stalled", stalled);
  CGameFolder folder;
  WritePlayerFiles(5000);
  const std::map<std::string, std::vector<uint8_t>> before = folder.Files();

  CScorePoolDlg dialog(Job("/stalled"));
  ASSERT_TRUE(dialog.OnInitDialog());
  Click(&dialog, kControlStart);
  ASSERT_TRUE(RunUntil(&dialog, [&] { return Text(dialog, kControlStatus) == "Downloading..."; }));
  EXPECT_EQ(Text(dialog, kControlStep), "-Step 1. Downloading....");
  EXPECT_EQ(dialog.window().Find(kControlProgress)->range, static_cast<int>(packedMaster_->size()));

  // The close button is disabled; the window's close waits for the worker, then closes.
  Click(&dialog, kControlClose);
  EXPECT_EQ(dialog.closed(), 0);
  dialog.RequestClose();
  ASSERT_TRUE(RunUntil(&dialog, [&] { return dialog.closed() != 0; }));
  EXPECT_EQ(dialog.shared().View().running, 0);
  EXPECT_FALSE(fs::exists(kDownloadTemporary));
  EXPECT_TRUE(folder.Files() == before);
}

}  // namespace
