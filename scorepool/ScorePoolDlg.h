// The tool's dialog: the "scorepool" window with its step text, its status text, the progress bar,
// Start and the close button (captioned "Cancel"), the upload question and the icon.
//
// Start disables itself and the close button at once, in the click's own frame, and starts the
// one worker thread (MergeWorker.h); a second click finds Start disabled. Each frame the window
// copies the worker's state into its widgets and serves what the worker asks of it: the question,
// and the clipboard and the browser, which are called here, on the window's thread. The window
// does not close while the worker runs: a close asked for then (the close box, Esc, or the end of
// a headless run) stops the worker at its next safe point, waits for it, and closes after.
#pragma once

#include <string>
#include <thread>

#include "DialogWindow.h"
#include "MergeWorker.h"

// The widgets, by the ids the tool's controls have always had.
enum ScorePoolControl {
  kControlClose = 1,       // "Cancel": closes the dialog
  kControlGroup = -1,
  kControlProgress = 1000,
  kControlStatus = 1001,
  kControlStart = 1002,
  kControlStep = 1003,
};

class CScorePoolDlg {
 public:
  explicit CScorePoolDlg(const MergeJob& job);
  ~CScorePoolDlg();
  CScorePoolDlg(const CScorePoolDlg&) = delete;
  CScorePoolDlg& operator=(const CScorePoolDlg&) = delete;

  // Opens the window with its widgets and icon; 0 when it cannot be opened.
  int OnInitDialog();
  // Start: begins a run and starts the worker, unless one runs.
  void OnStart();
  // Asks the dialog to close: at once when no worker runs, else once it has stopped.
  void RequestClose();
  // One frame: the player's input, the worker's state, its requests, the drawing. 0 once the
  // dialog has closed.
  int RunFrame();
  // Runs frames until the dialog closes. With a frame limit it asks to close after that many
  // frames, writing the screenshot (when a path is given) first.
  void DoModal(long frameLimit, const std::string& screenshot);

  const CDialogWindow& window() const { return window_; }
  CMergeShared& shared() { return shared_; }
  int workersStarted() const { return workersStarted_; }
  int closed() const { return closed_; }

 private:
  void ShowView(const MergeView& view);
  void ServeRequest(const MergeView& view);
  void Finish();

  MergeJob job_;
  CDialogWindow window_;
  CMergeShared shared_;
  std::thread worker_;
  int workersStarted_ = 0;
  int servedSerial_ = 0;  // the last request served
  int closing_ = 0;
  int closed_ = 0;
};
